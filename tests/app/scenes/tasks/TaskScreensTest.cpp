/*
 * Plays the task board, the achievement list, the lucky draw and the seven-day list as a player
 * would, by tapping what is on screen. The tests set up progress through the save or the task
 * modules, open a screen from a map or through navigation, then compare coins, diamonds and texts.
 * Sums start from 1000 coins and 60 diamonds. Many buttons are tapped three times in a row, since
 * a reward or a price must count once however fast the player taps.
 */
#include "app/modules/Navigation.h"
#include "app/modules/OnlineParams.h"
#include "app/modules/tasks/TaskFixture.h"
#include "app/scenes/map/GameHallScene.h"
#include "app/scenes/map/GameMainScene.h"
#include "app/scenes/map/hub/HubButton.h"
#include "app/scenes/map/hub/StatusLayer.h"
#include "app/scenes/prelevel/ExtremeReady.h"
#include "app/scenes/prelevel/ReadyScene.h"
#include "app/scenes/store/StoreScene.h"
#include "app/scenes/tasks/AchievementView.h"
#include "app/scenes/tasks/DailyTaskView.h"
#include "app/scenes/tasks/LuckDrawLayer.h"
#include "app/scenes/tasks/SevenDayMissionLayer.h"
#include "app/scenes/tasks/TaskLayer.h"
#include "app/scenes/tasks/TaskPopups.h"

#include <fmt/core.h>

namespace quillomo {
namespace {

// The map gets a second to settle before its button is tapped, and the window a moment to open.
// The template argument picks which of the two maps is shown.
template <typename Map = GameHallScene>
void openFromMap(TaskApp& app, const char* button) {
    app.show<Map>();
    app.wait(1);
    app.tapPicture(button);
    app.wait(0.4);
}

// The board must really open, as the result of the search is dereferenced unchecked. The reference
// is good only while the layer lives, so tests in which the board may go away wrap it in a
// NodeRef.
TaskLayer& openBoard(TaskApp& app) {
    app.services().navigation.showTaskBoard(app.scene());
    app.wait(0.3);
    return *app.find<TaskLayer>();
}

// The position is read once, before the first tap, because that tap may remove the button. The
// other two then land on the same spot, whatever is there by that time. A missing button ends only
// this helper, and the calling test goes on.
void tapThrice(TaskApp& app, const Node* button) {
    ASSERT_NE(button, nullptr);
    const Vec2 at = button->worldPosition();
    for (int i = 0; i < 3; ++i)
        app.tap(at);
}

// Needs the board in front, with its skip button in reach. Whether diamonds are spent depends on
// the state of the task, which callers check afterwards.
void confirmSkip(TaskApp& app) {
    app.tapPicture("task_success.png");
    app.tapText("确定");
    app.wait(0.4);
}

// The tap on the map's other button must not get through the open list. Three quick taps on the
// claim pay 500 once, from 1000 to 1500, and level 12 then counts towards the next tier, 20.
TEST(AchievementList, PaysOnceAndThenShowsTheNextTier) {
    TaskApp app(LEVEL_TIERS);
    app.achievements().updateData({.level = 12});
    openFromMap(app, "main_achievement.png");
    app.tapPicture("main_7Day.png");
    EXPECT_EQ(app.find<TaskLayer>(), nullptr);

    tapThrice(app, app.findPicture("button_v2.png"));
    app.wait(3);
    EXPECT_EQ(app.coins(), 1500);
    EXPECT_TRUE(app.hasText("达到关卡:12/20"));
    EXPECT_FALSE(app.hasPicture("button_v2.png"));
}

// Back is pressed with no wait after the claim, so the view is gone when its delayed refill would
// be due. The second that follows gives a leftover callback time to fire.
TEST(AchievementList, MayCloseBeforeItsRefill) {
    TaskApp app(LEVEL_TIERS);
    app.achievements().updateData({.level = 12});
    openFromMap(app, "main_achievement.png");
    app.tapPicture("button_v2.png");
    app.pressBack();
    app.wait(1);
    EXPECT_EQ(app.find<AchievementView>(), nullptr);
}

TEST(TaskBoard, ADoneTaskIsPaidOnceAndLeadsOnToTheNext) {
    TaskApp app(firstTask("passLevel", "3"));
    app.reachLevel(5);
    openFromMap(app, "main_7Day.png");
    ASSERT_TRUE(app.hasText("“甲”任务完成！"));
    const auto standing = app.scene().children().size();
    // Announcing again while a pop-up stands must report success without adding another, hence the
    // comparison of the number of children.
    app.services().navigation.announceTaskSuccess(1000);
    EXPECT_TRUE(app.services().navigation.showTaskSuccess(app.scene()));
    EXPECT_EQ(app.scene().children().size(), standing);

    tapThrice(app, app.findText("领取"));
    app.wait(3);
    EXPECT_EQ(app.coins(), 1300);
    EXPECT_TRUE(app.hasText("新任务！“乙”"));
    app.tapText("知道了");

    // The card still shows the task that was paid.
    ASSERT_TRUE(app.hasText("目标：甲"));
    EXPECT_TRUE(app.hasText("x300"));
    // The stale card belongs to a task already paid, so confirming the skip only renews the card.
    // The diamonds stay at 60.
    confirmSkip(app);
    EXPECT_EQ(app.diamonds(), 60);
    EXPECT_TRUE(app.hasText("目标：乙"));

    app.tapText("前往");
    EXPECT_TRUE(app.hasText("尚未解锁6关,挑战5关吧！"));
    EXPECT_NE(app.find<ReadyScene>(), nullptr);
}

// The map is entered with a request to show the next level while a finished task waits. The level
// window has to hold off through both the reward and the new-task pop-up, and opens only once the
// latter is dismissed.
TEST(TaskBoard, OnTheMapThePopupsComeBeforeTheNextLevel) {
    TaskApp app(firstTask("passLevel", "3"));
    app.reachLevel(4);
    app.tasks().upDateTask({.type = TaskType::PassLevel, .value = 3});
    app.show<GameHallScene>(MapEntryParams{.lv = 4, .returnLv = 3, .showNext = true});
    app.waitFor<TaskSucView>();
    app.wait(0.3);
    app.tapText("领取");
    app.wait(3);
    EXPECT_EQ(app.find<ReadyScene>(), nullptr);

    app.tapText("知道了");
    app.waitFor<ReadyScene>(2);
}

// Level 7 already satisfies the second task as well, so its success pop-up takes the place of the
// one that introduces a new task.
TEST(TaskBoard, ATaskThatIsCompleteAtOnceFollowsWithItsOwnPopup) {
    TaskApp app(firstTask("passLevel", "3"));
    app.reachLevel(7);
    openBoard(app);
    app.tapText("领取");
    app.wait(0.5);
    EXPECT_TRUE(app.hasText("“乙”任务完成！"));
    EXPECT_EQ(app.find<NewTaskView>(), nullptr);
}

// Both pop-ups offer the same claim. The second must close without paying, leaving 1000 + 300
// coins, and must not move the main line on past the second task.
TEST(TaskBoard, OfTwoPopupsForOneTaskOnlyTheFirstClaimPays) {
    TaskApp app(firstTask("passLevel", "3"));
    app.reachLevel(5);
    ASSERT_TRUE(app.tasks().checkTaskSuceess());
    // As on a scene that was pushed over the one with the first pop-up.
    Node& above = app.scene().addAt(Navigation::TASK_POPUP_DEPTH + 1);
    ASSERT_TRUE(TaskSucView::show(app.services(), app.scene(), Navigation::TASK_POPUP_DEPTH));
    ASSERT_TRUE(TaskSucView::show(app.services(), above, Navigation::TASK_POPUP_DEPTH));
    app.wait(0.3);

    for (int claim = 0; claim < 2; ++claim) {
        app.tapText("领取");
        app.wait(3);
    }
    EXPECT_EQ(app.find<TaskSucView>(), nullptr);
    EXPECT_EQ(app.coins(), 1300);
    EXPECT_EQ(app.tasks().getCutZxTask()->data, "乙");
    EXPECT_TRUE(app.hasText("新任务！“乙”"));
}

// A skip costs 10 diamonds, 60 to 50, and only marks the task as done: the reward still has to be
// claimed. With 9 diamonds the skip is turned down and the next task stays open.
TEST(TaskBoard, ASkipCostsDiamondsAndItsClaimRenewsTheCard) {
    TaskApp app(firstTask("useProps", "[5002, 3]"));
    openBoard(app);
    confirmSkip(app);
    EXPECT_EQ(app.diamonds(), 50);
    app.tapText("领取");
    app.wait(3);
    app.tapText("知道了");
    EXPECT_TRUE(app.hasText("目标：乙"));

    ResourceSave(app.dao()).setDiamond(9);
    confirmSkip(app);
    EXPECT_EQ(app.diamonds(), 9);
    EXPECT_FALSE(app.tasks().isCurrentDone());
}

// Each row gives a task, the player's top level and where the button should lead. Levels 20 and 21
// lie on either side of the lock on the extreme mode: at 20 the player gets a message and the
// ordinary level window instead.
TEST(TaskBoard, GoLeadsToWhereTheTaskIsDone) {
    enum class Lands { Ready, Extreme, Store, Nowhere };
    struct Case {
        const char* type;
        const char* target;
        int top;
        const char* message;
        Lands lands;
    };
    const std::vector<Case> cases{
        {"useProps", "[5002, 2]", 5, nullptr, Lands::Ready},
        {"topScoreNum", "[7, 2]", 20, "未解锁极限模式，通过第20关可解锁！", Lands::Ready},
        {"topScoreNum", "[7, 2]", 21, nullptr, Lands::Extreme},
        {"desPetLevel", "[103, 5]", 5, "尚未获得宠物！", Lands::Nowhere},
        {"raffle", "2", 5, nullptr, Lands::Nowhere},
        {"haveGold", "500", 5, nullptr, Lands::Store},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} with {} levels", test.type, test.top));
        TaskApp app(firstTask(test.type, test.target));
        app.reachLevel(test.top);
        const NodeRef<TaskLayer> board(openBoard(app));
        app.tapText("前往");
        app.wait(0.3);
        EXPECT_TRUE(test.message == nullptr || app.hasText(test.message));
        // The reference turns false when the board is destroyed, which happens only on the way to
        // the store. The other targets open over it or leave it as it was.
        EXPECT_EQ(static_cast<bool>(board), test.lands != Lands::Store);
        EXPECT_EQ(app.find<ReadyScene>() != nullptr, test.lands == Lands::Ready);
        // The level window must be for the player's top level, so its number is looked for between
        // the colon and the semicolon, as in ":5;".
        EXPECT_EQ(app.hasText(fmt::format(":{};", test.top)), test.lands == Lands::Ready);
        EXPECT_EQ(app.find<ExtremeReady>() != nullptr, test.lands == Lands::Extreme);
        EXPECT_EQ(app.find<StoreScene>() != nullptr, test.lands == Lands::Store);
    }
}

TEST(TaskBoard, AShareCountsForItsTaskOnlyWhenItSucceeds) {
    for (const bool fails : {true, false}) {
        TaskApp app(firstTask("askDiamonds", "1"));
        // Today's list is written by hand, with one task and the current time as its date, so that
        // the test knows which task the share counts for.
        app.dao().RSET("mrRandmoTask", std::vector<std::string>{"15"});
        app.dao().RSET("mrTaskTime", app.clock.now());
        const NodeRef<TaskLayer> board(openBoard(app));
        // In the failing case the ordinary reply is held back, and the notification below is the
        // only answer the share gets.
        app.native.holdReplies = fails;
        app.tapText("前往");
        if (fails)
            app.notify("umengShareCallBack", R"({"id": 1001, "isSuccess": 0})");
        app.wait(0.3);

        EXPECT_EQ(app.native.calls.count("share(你们城里“鸟”真会玩！, res/icon.png, 1001)"), 1);
        EXPECT_TRUE(app.hasText(fails ? "分享失败！" : "分享成功！")) << fails;
        EXPECT_EQ(app.daily().progressOf(*app.daily().getToDayRTask().front()).reached, fails ? 0 : 1);
        EXPECT_TRUE(board);
    }
}

// Positions with no task behind them must give a board with nothing but its title. Progress
// reported afterwards must not move the saved position either. The restart makes the app start
// from the position just written.
TEST(TaskBoard, IsBlankOutsideTheMainLine) {
    for (const int position : {1000, 0, -3}) {
        SCOPED_TRACE(position);
        TaskApp app;
        app.dao().RSET("cutZxTaskNum", position);
        app.restart();
        app.services().keys.eventToLayer(app.scene());
        openBoard(app);
        EXPECT_EQ(app.texts(), std::vector<std::string>{"任务"});
        app.services().tasks.upDateTask({.type = TaskType::PassLevel, .value = 1});
        EXPECT_EQ(app.dao().RGET("cutZxTaskNum", 1), position);
    }
}

// The tab is hidden, so the test shows it by hand before tapping. Without a network the tap yields
// a message and no view. With one, three taps on the claim pay the 200 coins once.
TEST(TaskBoard, TheHiddenDailyTabNeedsTheNetworkAndPaysOnce) {
    TaskApp app(R"({"dailyTask": {"1": {"type": "passNum", "ifnumber": 1, "reward": 2, "number": 200}}})");
    app.dao().RSET("mrRandmoTask", std::vector<std::string>{"1"});
    app.dao().RSET("mrTaskTime", app.clock.now());
    app.tasks().upDateTask({.type = TaskType::PassNum});
    app.services().online.request();
    SliceButton& tab = openBoard(app).tabButton(TaskLayer::Tab::Daily);
    ASSERT_FALSE(tab.isVisible());
    tab.setVisible(true);

    app.native.networkAvailable = false;
    app.tap(tab);
    app.wait(0.3);
    EXPECT_TRUE(app.hasText("需要网络连接"));
    EXPECT_EQ(app.find<DailyTaskView>(), nullptr);

    app.native.networkAvailable = true;
    app.tap(tab);
    app.waitFor<DailyTaskView>();
    tapThrice(app, app.findText("领取"));
    app.wait(0.2);
    EXPECT_EQ(app.coins(), 1200);
    EXPECT_TRUE(app.hasPicture("task_tick.png"));
}

// An activity is left out when its state is "close" or its end is not later than the 500 after the
// tilde, so an end of exactly 500 is already over. An end time given as a string, as for 1004,
// must work like a number.
TEST(TaskBoard, TheHiddenActivityTabListsTheLiveActivitiesAndOpensThemInPlace) {
    TaskApp app;
    app.services().online.SetOnLineData(true, R"({"data": [{"name": "activityCenter", "value": {
        "1002": {"state": "close", "endTime": 900}, "1003": {"endTime": 499}, "1007": {"endTime": 500},
        "1004": {"endTime": "900"}}}]}~500)");
    openBoard(app).setBtnSelectState(TaskLayer::Tab::Activity);
    app.wait(0.1);
    for (const char* hidden : {"极限挑战", "七日好礼", "特惠礼包"})
        EXPECT_FALSE(app.hasText(hidden)) << hidden;
    // The backgrounds take turns among the rows shown.
    EXPECT_NE(app.findPicture("task_frme_bg_2.png"), nullptr);
    EXPECT_NE(app.findPicture("task_frme_bg_3.png"), nullptr);
    EXPECT_EQ(app.findPicture("task_frme_bg_4.png"), nullptr);

    app.tapText("游戏公告");
    app.tapText("返回");
    EXPECT_TRUE(app.hasText("理财计划"));
}

/// Every cell of the first draw gives 100 coins.
std::string coinRing() {
    // With all cells alike, the coin sums in the tests hold wherever the chase stops. The comma
    // goes before each cell but the first, which keeps the JSON valid.
    std::string rows;
    for (int cell = 1; cell <= DRAW_CELLS; ++cell)
        rows += fmt::format(R"({}"{}": {{"reward": 2, "propNum": 100}})", cell == 1 ? "" : ",", cell);
    return R"({"activityReward": {)" + rows + "}}";
}

// Sets 30 points of activity, enough to open the first box, and taps start three times. The extra
// taps must not begin or pay for another draw.
void startFreeDraw(TaskApp& app) {
    app.dao().RSET("cutActiveNum", 30);
    openBoard(app).setBtnSelectState(TaskLayer::Tab::Daily);
    app.tapPicture("task_lihe_1.png");
    tapThrice(app, app.findPicture("task_btn_start.png"));
}

// The prize is paid when the chase ends, not when it starts, so the coins still stand at 1000
// right after the tap. The second draw costs 6 diamonds, 60 to 54, and three taps buy just one.
TEST(LuckyDrawScreen, OneDrawIsFreeAndTheSecondIsPaid) {
    TaskApp app(coinRing());
    startFreeDraw(app);
    EXPECT_EQ(app.coins(), 1000);
    app.wait(15);
    EXPECT_EQ(app.coins(), 1100);

    tapThrice(app, app.findPicture("task_btn_again.png"));
    app.wait(15);
    EXPECT_EQ(app.coins(), 1200);
    EXPECT_EQ(app.diamonds(), 54);
    EXPECT_TRUE(app.hasPicture("task_huoyue_power_not.png"));
}

// The last way removes the layer from outside, with no close button or back key involved, so
// settling cannot hang on those. The 100 coins must be there at once, and the long wait shows that
// the abandoned chase does not pay them again.
TEST(LuckyDrawScreen, LeavingDuringTheChaseSettlesTheDrawOnce) {
    const std::vector<std::function<void(TaskApp&)>> ways{
        [](TaskApp& app) { app.tapPicture("com_closeBtn.png"); }, [](TaskApp& app) { app.pressBack(); },
        [](TaskApp& app) { app.scene().removeAllChildren(); }};
    for (const auto& leave : ways) {
        TaskApp app(coinRing());
        startFreeDraw(app);
        app.wait(1);
        leave(app);
        EXPECT_EQ(app.coins(), 1100);
        app.wait(15);
        EXPECT_EQ(app.find<LuckDrawLayer>(), nullptr);
        EXPECT_EQ(app.coins(), 1100);
        EXPECT_TRUE(app.daily().freeDrawUsed(30).get(false));
    }
}

TEST(SevenDayList, OpensOnlyOnceStartedAndThenClaimsCountsDownAndRestarts) {
    TaskApp app(
        R"({"task": {"2000": {"ifnumber": 3, "reward": 2, "number": 500}, "2001": {"ifnumber": 8}}})");
    app.services().navigation.showSevenDayMissions(app.scene());
    ASSERT_EQ(app.find<SevenDayMissionLayer>(), nullptr);

    app.sevenDays().init();
    app.achievements().updateData({.level = 3});
    // One day and one hour after the start, the second day has 23 hours left, which is the
    // countdown expected below.
    app.clock.advance(SECONDS_PER_DAY + 3600);
    app.services().navigation.showSevenDayMissions(app.scene());
    app.wait(0.4);
    EXPECT_TRUE(app.hasText("23:00:00后结束"));

    const Node* claim = app.findPicture("task_button_receive.png");
    ASSERT_NE(claim, nullptr);
    EXPECT_TRUE(claim->worldBounds().intersection(app.findText("通过第3关")->worldBounds()).size().isEmpty());
    tapThrice(app, claim);
    app.wait(3);
    EXPECT_EQ(app.coins(), 1500);

    // Another day ends the second mission's time with its level 8 unreached. The wait is a little
    // over a second so that the countdown can tick and offer the restart, which costs 10 diamonds
    // once.
    app.clock.advance(SECONDS_PER_DAY);
    app.wait(1.1);
    tapThrice(app, app.findPicture("task_again_button.png"));
    EXPECT_EQ(app.diamonds(), 50);
    EXPECT_FALSE(app.hasPicture("task_again_button.png"));

    app.tapPicture("ach_haved.png");
    EXPECT_TRUE(app.hasPicture("pet_tipsFrame1.png"));
    app.pressBack();
    app.wait(0.5);
    EXPECT_TRUE(app.texts().empty());
}

// Days two to seven are marked as claimed in the save, which leaves one reward and a badge of 1.
// The keys run from task_2001_twoDay to task_2006_sevenDay, and at() would throw if there were
// more days than names.
TEST(SevenDayList, OnTheOlderMapTheLastClaimTakesItsButtonAway) {
    TaskApp app(R"({"task": {"2000": {"ifnumber": 3}}})");
    app.sevenDays().init();
    app.achievements().updateData({.level = 3});
    for (int day = 2; day <= SevenDayData::DAYS; ++day) {
        constexpr std::array WEEK{"twoDay", "threeDay", "fourDay", "fiveDay", "sixDay", "sevenDay"};
        app.dao().RSET(fmt::format("task_{}_{}", 1999 + day, WEEK.at(day - 2)), true);
    }
    app.clock.advance(10);
    // The button is looked up afresh at each call, because the test later replaces the map and a
    // kept pointer would belong to the old one.
    const auto button = [&app] { return app.find<GameMainScene>()->status().button(HubTag::Tasks); };
    openFromMap<GameMainScene>(app, "main_7Day.png");
    EXPECT_EQ(button()->badgeCount(), 1);
    app.tapPicture("task_button_receive.png");
    EXPECT_FALSE(button()->isVisible());

    // All are claimed, and a new map shows the button again: opening the list leaves it.
    app.show<GameMainScene>();
    app.wait(1);
    app.services().navigation.showSevenDayMissions(app.scene());
    app.wait(0.4);
    EXPECT_TRUE(button()->isVisible());
    EXPECT_TRUE(app.hasPicture("ach_haved.png"));
}

} // namespace
} // namespace quillomo
