#include "app/scenes/map/MapFixture.h"

#include "app/data/LevelTables.h"
#include "app/data/SaveViews.h"
#include "support/TextLevels.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>

namespace quillomo {
namespace {

constexpr int LEVEL_COUNT = 120;

nlohmann::json mapTables() {
    const auto keyOf = [](int level) { return std::to_string(LEVEL_KEY_BASE + level); };
    const nlohmann::json shipped = levelTablesJson(LevelBook::fromFolder(QUILLOMO_LEVELS_DIR).tables());
    nlohmann::json patch;
    for (const char* table : {"section", "props_fall"}) {
        for (int level = 1; level <= LEVEL_COUNT; ++level) {
            if (!shipped.at(table).contains(keyOf(level)))
                patch[table][keyOf(level)] = shipped.at(table).at(keyOf(1));
        }
    }
    for (int chapter = 1; chapter <= 4; ++chapter)
        patch["starNum"][std::to_string(chapter)] = {{"star", 60 * chapter}, {"level", 30 * chapter}};
    return patch;
}

HarnessOptions withMapTables(HarnessOptions options) {
    nlohmann::json patch = mapTables();
    if (!options.tables.empty())
        patch.update(nlohmann::json::parse(options.tables), true);
    options.tables = patch.dump();
    return options;
}

} // namespace

MapApp::MapApp(HarnessOptions given) : TestApp(withMapTables(std::move(given))) {}

void MapApp::passLevels(int count, int stars) const {
    reachLevel(count, stars);
    SectionSave(dao()).set(count, stars);
}

} // namespace quillomo
