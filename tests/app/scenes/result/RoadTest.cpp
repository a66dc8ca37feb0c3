/*
 * Walks the whole way from the title over the map, the ready dialog and the game to the result and
 * back, and checks that saves survive a restart. playFromTheTitle covers the common first half and
 * returns once the ball is placed, so each caller waits for the ending itself. The Settlement
 * cases skip the screens: two call settleWin on a prepared save, and one opens an extreme result
 * to watch the leaderboard's silence.
 */
#include "app/data/SaveViews.h"
#include "app/modules/LevelSession.h"
#include "app/modules/Navigation.h"
#include "app/modules/Settlement.h"
#include "app/modules/Stamina.h"
#include "app/modules/TableLoader.h"
#include "app/scenes/hud/GameStateLayer.h"
#include "app/scenes/map/GameHallScene.h"
#include "app/scenes/map/LevelButton.h"
#include "app/scenes/map/LevelPath.h"
#include "app/scenes/play/GameScene.h"
#include "app/scenes/prelevel/ReadyScene.h"
#include "app/scenes/result/GameOverLayer.h"
#include "support/PlayDriver.h"
#include "support/TestApp.h"

namespace quillomo {
namespace {

// Other values here depend on this number: the achievement that is reached at 3, the caption of
// level 4 after the win, and the save of three entries in which this level is the last. Change
// them together.
constexpr int LEVEL = 3;
constexpr const char* COMIC_SEEN = R"({"starScene": true, "isFristPalyAi": false})";

/// A red ball in column 6 wins with one star; anywhere else it loses.
constexpr const char* ONE_STEP = R"(
collect 3 red
limit 1 steps
stars 10 500000 900000
colors 4 red green blue yellow
group shape=1001 color=red
field
g  b  y  r  r  .  r  b  g  b  y
)";

// Waits for the picture to exist and then half a second longer, since a picture that has only just
// appeared may still be on its way to its place.
void tapSoon(TestApp& app, const char* picture) {
    app.waitUntil([&] { return app.hasPicture(picture); }, 90);
    app.wait(0.5);
    app.tapPicture(picture);
}

// The app must have been built with the title and with a layout for LEVEL. Progress is set before
// the title is left, so that the map offers the button of that level.
void playFromTheTitle(TestApp& app, int column) {
    app.reachLevel(LEVEL);
    tapSoon(app, "title_playBtn.png");
    auto& map = app.waitFor<GameHallScene>();
    app.wait(2);
    app.tap(*map.path().button(LEVEL));
    tapSoon(app, "ready_startBtn.png");
    app.waitFor<GameScene>();
    PlayDriver(app).place(column);
}

TEST(Road, AWinLeadsBackToTheMapAndOutlastsARestart) {
    TestApp app(withLevel(LEVEL, ONE_STEP, {.title = true, .save = COMIC_SEEN}));
    const int coins = ResourceSave(app.dao()).coin();
    // Column 6 is the gap in the row, with reds in columns 4, 5 and 7, so the red ball completes
    // the collection with the only step allowed.
    playFromTheTitle(app, 6);
    tapSoon(app, "win_btn2.png");
    app.waitFor<GameHallScene>();
    const int coinsWon = ResourceSave(app.dao()).coin() - coins;
    // A win with one star pays the level drop alone; the coins for three stars are not part of it.
    EXPECT_EQ(coinsWon, app.services().tables.get<LevelTables>().props_fall.at(LEVEL).level_drop);

    // The win has also completed the first task.
    for (const char* caption : {"领取", "知道了"}) {
        app.waitForText(caption);
        app.wait(3);
        app.tapText(caption);
    }
    app.waitFor<ReadyScene>();
    // Read after the task's reward was collected, so the comparison after the restart covers that
    // reward along with the win. Stamina is 30 - 5 = 25 there, because the dialog for level 4 was
    // opened but not started.
    const int coinsOwned = ResourceSave(app.dao()).coin();
    EXPECT_TRUE(app.hasText(":4;"));

    app.restart();
    EXPECT_EQ(SectionSave(app.dao()).at(LEVEL), 1);
    EXPECT_EQ(SectionSave(app.dao()).at(LEVEL + 1), SectionSave::OPEN);
    EXPECT_EQ(ResourceSave(app.dao()).ap(), 25);
    EXPECT_EQ(ResourceSave(app.dao()).coin(), coinsOwned);
}

/// Taps the first node found so, three times in a row.
void tapThrice(TestApp& app, const Node* node) {
    ASSERT_NE(node, nullptr);
    // The place is taken once, before the first tap, because that tap may remove the node. The
    // later taps then land on the same spot and show whether a reward can be collected twice.
    const Vec2 at = node->worldBounds().centre();
    for (int i = 0; i < 3; ++i)
        app.tap(at);
}

/// The first task and the first tier of the level achievement are done by the win.
constexpr const char* REWARDS_OF_LEVEL_3 = R"({"newTask": {"1": {"reward": 2, "number": 300}},
    "task": {"1001": {"ifnumber": 3, "reward": 2, "number": 500}}})";

TEST(Road, AWonLevelCompletesATaskAndAnAchievementThatArePaidOnce) {
    TestApp app(
        withLevel(LEVEL, ONE_STEP, {.title = true, .save = COMIC_SEEN, .tables = REWARDS_OF_LEVEL_3}));
    playFromTheTitle(app, 6);
    tapSoon(app, "win_btn2.png");
    app.waitFor<GameHallScene>();
    // The baseline is taken after the win was paid. The task then adds 300 and the achievement
    // 500, which makes 800 in all, however often their buttons are tapped.
    const int coins = ResourceSave(app.dao()).coin();

    app.waitForText("领取");
    app.wait(1);
    tapThrice(app, app.findText("领取"));
    app.wait(3);
    EXPECT_EQ(ResourceSave(app.dao()).coin(), coins + 300);
    app.tapText("知道了");
    app.waitFor<ReadyScene>();
    // The ready dialog has opened over the map and has to go before the achievement button can be
    // tapped.
    app.pressBack();
    app.wait(1);

    app.tapPicture("main_achievement.png");
    app.wait(0.5);
    tapThrice(app, app.findPicture("button_v2.png"));
    app.wait(1);
    EXPECT_EQ(ResourceSave(app.dao()).coin(), coins + 800);
    EXPECT_FALSE(app.hasPicture("button_v2.png"));
}

TEST(Road, ALostLevelIsReplayedInItsColoursForMoreStamina) {
    TestApp app(withLevel(LEVEL, ONE_STEP, {.title = true, .save = COMIC_SEEN}));
    // Column 11 is far from the reds, so the only step is spent without a match and the level is
    // lost.
    playFromTheTitle(app, 11);
    app.waitFor<GameOverLayer>(60);
    const LevelColors colors = PlayDriver(app).play().layerGameState.provider().colors();
    EXPECT_TRUE(app.hasText("返回"));
    EXPECT_TRUE(app.hasText("重玩"));
    tapSoon(app, "win_btn2.png");
    tapSoon(app, "ready_startBtn.png");
    // The finished game is still there beneath its result, as the colours were just read from it.
    // Waiting for a GameScene alone could be satisfied by that old one, so the result must be gone
    // too.
    app.waitUntil([&] { return !app.find<GameOverLayer>() && app.find<GameScene>(); });

    EXPECT_EQ(app.services().level.tbPreFighttingSelectedProps().tbColor, colors);
    app.restart();
    // Both starts are charged: 30 - 5 - 5 = 20. The loss gives nothing back and leaves the level
    // open without stars.
    EXPECT_EQ(ResourceSave(app.dao()).ap(), 20);
    EXPECT_EQ(SectionSave(app.dao()).at(LEVEL), SectionSave::OPEN);
}

TEST(Road, AnExtremeGameRecordsItsCheckpointAndEndsInTheSettlement) {
    TestApp app({.title = true, .save = COMIC_SEEN});
    app.reachLevel(21);
    tapSoon(app, "title_playBtn.png");
    tapSoon(app, "main_limitMode_open.png");
    app.services().level.storeCheckPoint(LEVEL); // Not every opener records the extreme mode.
    tapSoon(app, "ready_startBtn.png");
    EXPECT_EQ(app.services().level.getCheckPoint(), EXTREME_LEVEL);
    // Integer division accepts 480 to 489 seconds, which leaves room for the time that passes
    // between the start and this check.
    EXPECT_EQ(app.services().stamina.secondsToNextPoint() / 10, 48);
    app.waitFor<GameScene>();
    PlayDriver driver(app);
    driver.waitForGroup();
    driver.tapPause();
    tapSoon(app, "pause_exitBtn.png");
    tapSoon(app, "over_scoreDescBtn.png");
    EXPECT_TRUE(app.hasText("历史最高："));
    tapSoon(app, "win_btn1.png");
    tapSoon(app, "win_btn1.png");
    app.waitFor<GameHallScene>();
    app.restart();
    EXPECT_EQ(ResourceSave(app.dao()).ap(), 25);
}

// All wins act on one save, so their order matters. The win without stars pays the drop but keeps
// level 4 locked. The first win with three stars adds the row's coins and stamina, and the second
// pays the drop alone. The last win, with one star, does not lower the 3 stars already saved.
TEST(Settlement, TheThreeStarRewardComesOnceAndAStarlessWinOpensNothing) {
    TestApp app;
    app.reachLevel(LEVEL);
    const PropsFallRow& row = app.services().tables.get<LevelTables>().props_fall.at(LEVEL);
    const auto win = [&](int stars) { return settleWin(app.services(), {.lv = LEVEL, .starCount = stars}); };
    EXPECT_EQ(win(0).coins, row.level_drop);
    EXPECT_EQ(SectionSave(app.dao()).at(LEVEL + 1), SectionSave::LOCKED);
    EXPECT_EQ(win(3).coins, row.level_drop + row.coin);
    EXPECT_EQ(win(3).coins, row.level_drop);
    EXPECT_EQ(win(1).stamina, 0);
    EXPECT_EQ(SectionSave(app.dao()).at(LEVEL), 3);
    EXPECT_EQ(ResourceSave(app.dao()).ap(), 30 + row.ap);
}

TEST(Settlement, WinningTheLastLevelAddsNoLevel) {
    TestApp app;
    // The save has just three levels, so the win has no successor to open. The list must keep its
    // length and only its last entry changes, from 0 to 2.
    SectionSave(app.dao()).setAll({1, 1, 0});
    EXPECT_GT(settleWin(app.services(), {.lv = LEVEL, .starCount = 2}).coins, 0);
    EXPECT_EQ(SectionSave(app.dao()).all(), (std::vector{1, 1, 2}));
}

TEST(Settlement, ASilentLeaderboardCountsAsARefusalAfterTenSeconds) {
    TestApp app({.settings = {.platform = PlatformName::Android}});
    app.native.holdReplies = true;
    app.services().navigation.showResult(
        app.scene(), {.lv = EXTREME_LEVEL, .status = LevelStatus::ExtremeOver, .score = 125, .coin = 10});
    EXPECT_TRUE(app.hasText("金币+11"));
    // No answer ever comes. After 9 seconds the score is still shown as being submitted, and the
    // failure has to follow within 2 more, which brackets the limit of ten. The score of 125 is
    // then kept as pending.
    app.wait(9);
    EXPECT_TRUE(app.hasText("正在提交分数"));
    app.waitForText("提交失败", 2);
    EXPECT_FALSE(app.hasText("正在提交分数"));
    EXPECT_EQ(app.dao().RGET("subimtScore", 0), 125);
}

} // namespace
} // namespace quillomo
