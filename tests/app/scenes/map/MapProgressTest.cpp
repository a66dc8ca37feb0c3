/*
 * Checks how a survey of the levels finds the first open level and the next gate, opens the level
 * behind a gate once the stars suffice, and decides whether to remind the player.
 */
#include "app/modules/MapProgress.h"

#include "app/data/SaveViews.h"
#include "app/scenes/map/MapFixture.h"

namespace quillomo {
namespace {

TEST(MapProgress, GatesFollowTheStars) {
    struct Case {
        MapKind kind;
        int passed;
        int stars;
        bool nextIsOpen;
        // 0 stands for none.
        int firstOpen;
        int gateLevel;
        int clampLevel;
        int nextState;
    };
    constexpr auto NEWER = MapKind::Newer;
    constexpr auto OLDER = MapKind::Older;
    // Stars are levels times stars each. Thirty levels at 1 give 30 of the 60 wanted, so level 31
    // stays locked (-1); at 2 they give 60 and the survey itself opens it (0). Then the newer map
    // counts 31 as the first open level, the older one still 30.
    const Case cases[]{
        {NEWER, 4, 3, true, 5, 30, 30, 0},    {NEWER, 30, 1, false, 30, 30, 30, -1},
        {NEWER, 30, 2, false, 31, 60, 60, 0}, {NEWER, 44, 3, true, 45, 90, 90, 0},
        {NEWER, 59, 3, true, 60, 0, 0, 0},    {NEWER, 120, 3, false, 120, 0, 0, -1},
        {OLDER, 30, 2, false, 30, 0, 39, 0},  {OLDER, 30, 1, false, 30, 30, 39, -1},
        {OLDER, 95, 1, true, 96, 0, 104, 0},  {OLDER, 120, 3, false, 120, 0, 0, -1},
    };
    MapApp app;
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        app.passLevels(each.passed, each.stars);
        if (each.nextIsOpen)
            SectionSave(app.dao()).set(each.passed + 1, SectionSave::OPEN);

        const MapProgress progress = surveyLevels(app.services(), each.kind, {});
        EXPECT_EQ(progress.firstOpen, each.firstOpen);
        EXPECT_EQ(progress.gateLevel.value_or(0), each.gateLevel);
        EXPECT_EQ(progress.clampLevel.value_or(0), each.clampLevel);
        EXPECT_EQ(SectionSave(app.dao()).at(each.passed + 1), each.nextState);
    }
}

TEST(MapProgress, AClosedGateRemindsOnce) {
    MapApp app;
    const auto reminds = [&app](const MapEntryParams& entry, MapKind kind = MapKind::Newer) {
        return surveyLevels(app.services(), kind, entry).reminderDue;
    };
    app.passLevels(30, 1);
    EXPECT_FALSE(reminds({}));
    EXPECT_FALSE(reminds({.returnLv = 29}));
    EXPECT_FALSE(reminds({.returnLv = 30}, MapKind::Older));
    // The calls before this one must not use up the reminder, and this one does. The next gate, at
    // level 60, has its own.
    EXPECT_TRUE(reminds({.returnLv = 30}));
    EXPECT_FALSE(reminds({.lv = 31}));

    app.passLevels(60, 1);
    EXPECT_TRUE(reminds({.lv = 61}));
}

} // namespace
} // namespace quillomo
