/*
 * Starts the app at a chosen progress, opens one of the two maps and checks where it scrolls, what
 * a tap on a level does and which scenes stay on the stack. Progress is set before the map is
 * opened, and a test that changes it opens a new map afterwards. The scroll is read as the world
 * height of the path: 0 at the bottom, and negative once the path has moved down to show higher
 * levels.
 */
#include "app/modules/LevelSession.h"
#include "app/scenes/map/LevelButton.h"
#include "app/scenes/map/LevelPath.h"
#include "app/scenes/map/MapFixture.h"
#include "app/scenes/map/MapLayout.h"
#include "app/scenes/prelevel/ReadyScene.h"

namespace quillomo {
namespace {

constexpr const char* RING = "main_level_bt_bg_bg.png";

// The height comes from a level button built just for this, so the scroll limits expected below
// follow the layout instead of repeating its figures.
float heightOf(int level) {
    return LevelBt(level, 0).y;
}

float scrollOf(const MapScene& map) {
    return map.path().worldPosition().y;
}

// The finger moves down 800 points in four steps, which throws the path down towards its higher
// levels. The wait lets the glide run out before the scroll is read.
void flingUpTheMap(MapApp& app) {
    app.drag({384, 1000}, {384, 200}, 4);
    app.wait(5);
}

TEST(MapScene, TheTitleLeadsToTheMapAndTheBackKeyQuits) {
    MapApp app({.title = true, .save = R"({"starScene": true, "isFristPalyAi": false})"});
    app.waitUntil([&app] { return app.hasPicture("title_playBtn.png"); });
    app.tapPicture("title_playBtn.png");
    const auto& map = app.waitFor<GameHallScene>();
    app.step(2);
    EXPECT_EQ(app.findPicture(RING)->parent(), map.path().button(1));

    app.pressBack();
    EXPECT_TRUE(app.director().isQuitRequested());
}

// The scroll is a fixed screen height less the height of the focus level: 568 - 700 = -132 for
// level 6. Coming back to level 5 leaves the map at its bottom, 0, and so does a request for level
// 8 through lv. The older map keeps its focus at 454.4 instead of 568.
TEST(MapScene, OpensAtItsFocusLevel) {
    MapApp app;
    app.reachLevel(26);
    EXPECT_EQ(scrollOf(app.openMap()), 568 - 2530);
    EXPECT_EQ(scrollOf(app.openMap({.returnLv = 20001})), 568 - 2530);
    EXPECT_EQ(scrollOf(app.openMap({.returnLv = 5})), 0);
    EXPECT_EQ(scrollOf(app.openMap({.returnLv = 6})), 568 - 700);
    EXPECT_EQ(scrollOf(app.openMap({.lv = 8})), 0);
    EXPECT_NEAR(scrollOf(app.openMap<GameMainScene>()), 454.4 - 2530, 0.01);
}

TEST(MapScene, OnlyALevelThatIsNotLockedCanBeChosen) {
    MapApp app;
    app.reachLevel(3);
    const auto& map = app.openMap();
    // The locked level is tapped first, while the check point is still 0, so a wrong choice would
    // show.
    app.tap(*map.path().button(4));
    EXPECT_EQ(app.services().level.getCheckPoint(), 0);
    app.tap(*map.path().button(3));
    EXPECT_EQ(app.services().level.getCheckPoint(), 3);
}

TEST(MapScene, ARequestedLevelOpensUnlessItLiesBehindAGate) {
    MapApp app;
    // One star on each of 30 levels makes 30, short of the 60 that the gate asks for, so level 31
    // stays shut while level 4 opens.
    app.passLevels(30, 1);
    for (const int level : {4, 31}) {
        app.openMap({.lv = level});
        app.services().hub.resumeAfterTaskView();
        EXPECT_EQ(app.find<ReadyScene>() != nullptr, level == 4);
    }
}

TEST(MapScene, AFirstWinRevealsItsStarsAndThenTheNextLevel) {
    MapApp app;
    app.reachLevel(6, 2);
    const auto& map = app.show<GameHallScene>(MapEntryParams{.returnLv = 5, .showNext = true});
    app.wait(0.5);
    const auto& stars = map.path().button(5)->stars();
    ASSERT_EQ(stars.size(), 2U);
    EXPECT_EQ(stars[0]->scale().x, 0);
    EXPECT_FALSE(app.hasPicture(RING));

    // The ring moves on to button 6 after the stars of button 5 have grown from scale 0 to 1;
    // until then it is on no button.
    app.waitUntil([&app] { return app.hasPicture(RING); }, 4);
    EXPECT_EQ(app.findPicture(RING)->parent(), map.path().button(6));
    EXPECT_EQ(map.path().button(5)->scale().x, 1);
    EXPECT_EQ(stars[1]->scale().x, 1);
    EXPECT_EQ(app.timesPlayed(2034), 1);
}

TEST(MapScrolling, ADragBeginsPastTenPointsAndGlidesOnWithoutChoosingALevel) {
    MapApp app;
    app.reachLevel(8);
    const auto& map = app.openMap({.returnLv = 1});
    const Vec2 start = map.path().button(6)->worldPosition();
    app.press(start);
    app.move(start - Vec2(0, 9));
    app.move(start - Vec2(0, 15));
    EXPECT_EQ(scrollOf(map), 0);
    // The move to 15 points passes the threshold but only begins the drag, so scrolling counts
    // from there: 35 - 15 = 20. The press was on button 6, yet the check point stays 0 because a
    // drag is no tap.
    app.move(start - Vec2(0, 35));
    EXPECT_NEAR(scrollOf(map), -20, 0.01);

    app.release(start - Vec2(0, 35));
    app.wait(3);
    EXPECT_NEAR(scrollOf(map), -20 - 923, 2);
    EXPECT_EQ(app.services().level.getCheckPoint(), 0);
}

TEST(MapScrolling, EndsAtTheGateOrAtTheTop) {
    MapApp app;
    app.reachLevel(20, 1);
    const auto& gated = app.openMap();
    flingUpTheMap(app);
    EXPECT_EQ(scrollOf(gated), -(heightOf(30) + 80));

    const auto& older = app.openMap<GameMainScene>();
    flingUpTheMap(app);
    EXPECT_EQ(scrollOf(older), -(heightOf(30) + 80));

    app.reachLevel(118);
    const auto& open = app.openMap();
    flingUpTheMap(app);
    EXPECT_EQ(scrollOf(open), -(heightOf(120) + 264));
}

// The drag of 90 points in ten steps ends with a step of 9, which brings no glide. The one of 100
// points in five steps ends with a step of 20 and glides 15 * 20 = 300 further.
TEST(MapScrolling, TheOlderMapFlingsFifteenTimesTheLastStep) {
    MapApp app;
    app.reachLevel(3);
    const auto& map = app.openMap<GameMainScene>();
    app.drag({384, 900}, {384, 810}, 10);
    app.wait(1);
    EXPECT_NEAR(scrollOf(map), -90, 0.01);
    app.drag({384, 900}, {384, 800}, 5);
    app.wait(1);
    EXPECT_NEAR(scrollOf(map), -90 - 100 - 300, 0.01);
}

TEST(MapScene, TheOlderMapAndALevelDropTheScenesBelow) {
    MapApp app;
    app.reachLevel(4);
    app.openMap();
    const auto pushScene = [&app] {
        app.director().pushScene(std::make_shared<Scene>(app.director()));
        app.step();
    };
    pushScene();
    app.services().navigation.openOlderMap({});
    app.waitFor<GameMainScene>();
    EXPECT_EQ(app.director().sceneCount(), 1);

    pushScene();
    app.services().navigation.enterLevel();
    app.step();
    EXPECT_EQ(app.director().sceneCount(), 1);
    // Nothing is expected of this call but that it returns, now that the map it could have told
    // has been dropped.
    app.services().hub.updateTaskCoin();
}

TEST(MapScene, TheLockOpensTheStarListAndThenTellsWhatIsMissing) {
    MapApp app;
    app.passLevels(30, 1);
    app.openMap();
    const auto tap = [&app](const char* picture) {
        app.tapPicture(picture);
        app.wait(1);
    };
    tap("unlock.png");
    tap("star_confirmBtn.png");
    EXPECT_TRUE(app.hasText("/60"));
    EXPECT_TRUE(app.hasText("这里可以刷星星哦"));
    // With the star list open, a tap on the lock just closes the list; it takes another tap to
    // bring the confirm button back.
    tap("unlock.png");
    EXPECT_FALSE(app.hasText("/60"));
    EXPECT_FALSE(app.hasPicture("star_confirmBtn.png"));
    tap("unlock.png");
    EXPECT_TRUE(app.hasPicture("star_confirmBtn.png"));
}

} // namespace
} // namespace quillomo
