/*
 * Builds the map tests' game by adding star gates to its tables and marking levels as passed.
 */
#include "app/scenes/map/MapFixture.h"

#include "app/data/SaveViews.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>

namespace quillomo {
namespace {

HarnessOptions withGates(HarnessOptions options) {
    nlohmann::json patch;
    for (int chapter = 1; chapter <= 4; ++chapter)
        patch["starNum"][std::to_string(chapter)] = {{"star", 60 * chapter}, {"level", 30 * chapter}};
    // Merges object by object, so a test's own values win and untouched gates stay. Empty text is
    // skipped because parsing it would throw.
    if (!options.tables.empty())
        patch.update(nlohmann::json::parse(options.tables), true);
    options.tables = patch.dump();
    return options;
}

} // namespace

MapApp::MapApp(HarnessOptions given) : TestApp(withGates(std::move(given))) {}

void MapApp::passLevels(int count, int stars) const {
    reachLevel(count, stars);
    SectionSave(dao()).set(count, stars);
}

} // namespace quillomo
