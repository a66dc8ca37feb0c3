/*
 * Follows whole chains of guides across levels, scenes and restarts, with a GuideFollower doing
 * what each guide asks. The tests run from a new player's first start to the extreme mode, break
 * off at chosen guides, and set the guide layer's state by hand to see which chains survive.
 * Progress is read from the guide layer: the current guide, its open flag, the finished rows and
 * the check point.
 */
#include "app/data/SaveViews.h"
#include "app/modules/GuideLayer.h"
#include "app/modules/PetUtils.h"
#include "app/scenes/play/GameScene.h"
#include "app/scenes/prelevel/ExtremeReady.h"
#include "support/GuideFollower.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

namespace quillomo {
namespace {

using namespace guideId;

TEST(Tutorial, ANewPlayerIsLedThroughEveryGuideToTheExtremeMode) {
    TestApp app({.title = true, .tutorial = true});
    GuideFollower player(app);
    player.playUntil([&] { return app.find<ExtremeReady>() != nullptr; }, 6000);

    const GuideLayer& guide = app.services().guide;
    for (const GuideRow& row : guide.getGuideTable()) {
        if (row.id != EXTREME_UNLOCK) { // It only shows.
            // Being finished is not enough, as a guide can be finished without having been shown;
            // the follower's own list proves that the player met it.
            EXPECT_THAT(player.followed(), testing::Contains(row.id));
        }
        // The start button's guide alone stays unfinished, so it can lead the player again.
        EXPECT_EQ(guide.isFinished(row.id), row.id != START_BUTTON) << row.id;
    }
    EXPECT_EQ(app.services().pets.getAllPetLvTotal(), 2);
    EXPECT_FALSE(guide.getIsOpenGUide());
}

class QuittingAtAGuide : public testing::TestWithParam<int> {};

// Stops at the guide, restarts the app from the title and plays on. The check point must pass the
// guide's level and the group must answer to the player again, so no half-finished chain may block
// the way.
TEST_P(QuittingAtAGuide, LeavesTheWayToTheNextLevelOpen) {
    TestApp app({.tutorial = true});
    GuideFollower player(app);
    player.skipToLevelOf(GetParam());
    player.playUntilGuide(GetParam());
    const int level = app.services().guide.getTableCheckPoint(GetParam()).value();

    // The option is set before the restart so that the app comes up at the title this time.
    app.options.title = true;
    app.restart();
    player.playUntil(
        [&] { return app.services().guide.getCheckPoint() > level && PlayDriver(app).canSteer(); });
    // Only chains on level 20 lead to the extreme mode, so the flag must stay unset for guides of
    // earlier levels.
    EXPECT_EQ(limitMode(app.dao()).get(false), level == 20);
}

INSTANTIATE_TEST_SUITE_P(Chains, QuittingAtAGuide,
                         testing::Values(START_BUTTON, TURN, FIRST_MATCH, FIRE_BOMB, RANGE_BOMB_CELL,
                                         STEP_BOOST, PET_GIFT, PETS_BUTTON, PET_LEVEL_UP, EXTREME_RETURN,
                                         EXTREME_BUTTON));

TEST(Tutorial, ChoosingALevelEndsAnyChainButTheOneIntoLevelOne) {
    TestApp app({.tutorial = true});
    GuideLayer& guide = app.services().guide;
    const struct {
        int current, level;
        bool kept;
    } cases[]{{FIRST_LEVEL, 1, true}, {START_BUTTON, 1, true}, {DROP, 1, false}, {FIRST_LEVEL, 2, false}};
    // The guide and the open flag are set anew for each case, since a chain that was ended has
    // cleared both. DROP on level 1 shows that the level alone does not save a chain.
    for (const auto& [current, level, kept] : cases) {
        guide.setGuideID(app.scene(), current);
        guide.setIsOpenGUide(true);
        guide.setCheckPoint(level);
        EXPECT_EQ(guide.getGuideID(), kept ? current : NONE) << current;
        EXPECT_EQ(guide.getIsOpenGUide(), kept) << current;
    }
}

TEST(Tutorial, PlayIsNotHeldForAGuideThatWillNeverShow) {
    TestApp app({.tutorial = true});
    // The guide is finished in advance, so play after the drop has nothing to wait for and must
    // reach a second fall cycle by itself.
    app.services().guide.FinishGuideForId(FIRST_MATCH);
    GuideFollower player(app);
    player.skipToLevelOf(SHIFT);
    player.playUntilGuide(DROP);
    player.playUntil([&] { return PlayDriver(app).play().state.nFallCycle > 1; }, 20);
    EXPECT_THAT(player.followed(), testing::Not(testing::Contains(FIRST_MATCH)));
}

TEST(Tutorial, OnlyAPressInsideTheSpotlightGetsThrough) {
    TestApp app({.tutorial = true});
    GuideFollower player(app);
    PlayDriver driver(app);
    player.skipToLevelOf(RANGE_BOMB);
    player.playUntilGuide(RANGE_BOMB);

    const Vec2 hole = app.services().guide.target().centre();
    const Vec2 ball = driver.play().layers.getGroundBallWorldPos({2, 1});
    // Press and release must both be inside: the first drag leaves the spotlight and the second
    // enters it, and neither may count as a tap.
    app.drag(hole, ball);
    app.drag(ball, hole);
    EXPECT_EQ(player.shownGuide(), RANGE_BOMB);

    player.playUntilGuide(RANGE_BOMB_CELL);
    // The same ball is outside the spotlight of this second step too. The item must stay armed,
    // which item mode shows after a second's wait.
    app.drag(ball, driver.play().layers.getGroundBallWorldPos({6, 3}));
    app.tap(ball);
    app.wait(1);
    EXPECT_EQ(player.shownGuide(), RANGE_BOMB_CELL);
    EXPECT_TRUE(driver.play().state.phases.isItemMode());
}

} // namespace
} // namespace quillomo
