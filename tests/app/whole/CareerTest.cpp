#include "support/Career.h"

#include "app/data/LevelTables.h"
#include "app/data/SaveViews.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace quillomo {
namespace {

constexpr int LAST_TUTORIAL_LEVEL = 20;
constexpr int LEVEL_COUNT = 120;

/// The levels keep their fields, but the first match wins them. "soak career" plays them as they are.
std::string shortLevels() {
    nlohmann::json patch;
    for (int level = LAST_TUTORIAL_LEVEL + 1; level <= LEVEL_COUNT; ++level) {
        patch["section"][std::to_string(LEVEL_KEY_BASE + level)] = {
            {"target_type", TargetKind::Score}, {"target_argv", {100}}, {"limit_type", LimitKind::Steps},
            {"limit_argv", 3},                  {"pass_score1", 100},   {"pass_score2", 200},
            {"pass_score3", 15000}};
    }
    return patch.dump();
}

TEST(Career, LeadsFromAnEmptySaveThroughEveryLevelToAnExtremeGameWithoutPaying) {
    TestApp app({.title = true, .tutorial = true, .tables = shortLevels()});
    const CareerReport career = playCareer(app);

    EXPECT_GT(career.days, 7);
    EXPECT_EQ(app.native.calls.count("buy("), 0);
    app.restart();
    EXPECT_EQ(SectionSave(app.dao()).getTopSection(), LEVEL_COUNT);
    EXPECT_TRUE(app.dao().RGET("ExtremeOpen", false));
}

} // namespace
} // namespace quillomo
