#include "app/scenes/map/MapFixture.h"

#include "app/data/SaveViews.h"
#include "support/TextLevels.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>

namespace quillomo {
namespace {

constexpr int LEVEL_COUNT = 120;

std::string mapTables() {
    const nlohmann::json first =
        levelTablesJson(LevelBook::fromFolder(QUILLOMO_LEVELS_DIR).tables())["section"]["1"];
    nlohmann::json patch;
    for (int level = 1; level <= LEVEL_COUNT; ++level)
        patch["section"][std::to_string(level)] = first;
    for (int chapter = 1; chapter <= 4; ++chapter)
        patch["starNum"][std::to_string(chapter)] = {{"star", 60 * chapter}, {"level", 30 * chapter}};
    return patch.dump();
}

HarnessOptions withMapTables(HarnessOptions options) {
    static const std::string TABLES = mapTables();
    options.tables = TABLES;
    return options;
}

} // namespace

MapApp::MapApp(HarnessOptions given) : TestApp(withMapTables(std::move(given))) {}

void MapApp::passLevels(int count, int stars) const {
    reachLevel(count, stars);
    SectionSave(dao()).set(count, stars);
}

} // namespace quillomo
