/*
 * Registers the pictures of the achievements, the task board with its tabs, the lucky draw and the
 * seven-day missions. The helpers build on one another: showMap sets progress and opens the hall,
 * showBoard adds the board, showHiddenTab reveals and selects a tab, and showDailyTab and
 * showLuckyDraw go on from there. Task progress and saved values are written before the helper
 * that opens the board, so that it opens on them.
 */
#include "app/data/ItemId.h"
#include "app/modules/OnlineParams.h"
#include "app/modules/Wallet.h"
#include "app/modules/tasks/SevenDayData.h"
#include "app/modules/tasks/TaskManage.h"
#include "app/modules/tasks/TaskManageEx.h"
#include "app/scenes/map/GameHallScene.h"
#include "app/scenes/tasks/TaskLayer.h"
#include "gallery/Gallery.h"

namespace quillomo {
namespace {

void showMap(AppHarness& app, int level) {
    app.reachLevel(level);
    // The achievements get the last level passed, one less than the level reached: a player at
    // level 9 has passed 8. This happens before the hall is shown.
    app.services().achievements.updateData({.level = level - 1, .killCount = 1320});
    app.show<GameHallScene>();
    app.wait(0.8);
}

TaskLayer& showBoard(AppHarness& app, int level) {
    showMap(app, level);
    app.services().navigation.showTaskBoard(app.scene());
    app.wait(0.4);
    // The reference belongs to a layer that the scene owns, so use it only while the board is
    // open.
    return app.waitFor<TaskLayer>();
}

// Both tab buttons are made visible by hand, whatever the board decided about them, and only then
// is the wanted one selected. The player is always at level 2 here.
void showHiddenTab(AppHarness& app, TaskLayer::Tab tab) {
    app.services().online.request();
    TaskLayer& board = showBoard(app, 2);
    board.tabButton(TaskLayer::Tab::Daily).setVisible(true);
    board.tabButton(TaskLayer::Tab::Activity).setVisible(true);
    board.setBtnSelectState(tab);
    app.wait(0.5);
}

void showDailyTab(AppHarness& app) {
    TaskManageEx& tasks = app.services().tasks;
    tasks.upDateTask({.type = TaskType::PassNum, .value = 4});
    // The bound is inclusive, so six colours, 1001 to 1006, get 42 bubbles each.
    for (int color = 1001; color <= 1006; ++color)
        tasks.upDateTask({.type = TaskType::DesCancelBubble, .key = color, .value = 42});
    app.dao().RSET("cutActiveNum", 65);
    tasks.daily().freeDrawUsed(30).set(true);
    showHiddenTab(app, TaskLayer::Tab::Daily);
}

void showLuckyDraw(AppHarness& app, const char* chest) {
    showDailyTab(app);
    app.tapPicture(chest);
}

// The order matters: the days are initialised before the clock moves on by 3.3 days, so that more
// than three whole days lie between the start and the claim. The claim for day 1 comes before the
// missions open, which lets them show it as already made.
void showSevenDays(AppHarness& app) {
    SevenDayData& days = app.services().sevenDays;
    days.init();
    showMap(app, 9);
    app.clock.advance(3.3 * SECONDS_PER_DAY);
    days.claim(1);
    app.services().navigation.showSevenDayMissions(app.scene());
    app.wait(0.5);
}

} // namespace

void addTaskScreens(Gallery& gallery) {
    gallery.add("tasks-achievements", [](AppHarness& app) {
        app.services().achievements.updateData({.score = 900000});
        app.dao().RSET("task_1030_nil", true);
        showMap(app, 9);
        app.services().navigation.showAchievements(app.scene());
        app.wait(0.4);
    });
    gallery.add("tasks-board", [](AppHarness& app) {
        app.dao().RSET("cutZxTaskNum", 18);
        app.services().wallet.setPropData({{ItemId::COIN, 640}});
        showBoard(app, 35);
    });
    gallery.add("tasks-skip", [](AppHarness& app) {
        showBoard(app, 2);
        app.tapPicture("task_success.png");
    });
    gallery.add("tasks-completed", [](AppHarness& app) { showBoard(app, 4); });
    gallery.add("tasks-new", [](AppHarness& app) {
        // The board is closed first, because the text tapped next is looked for on the map beneath
        // it.
        showBoard(app, 4).close();
        app.tapText("领取");
        app.wait(3);
    });
    gallery.add("tasks-daily", showDailyTab);
    gallery.add("tasks-activities", [](AppHarness& app) { showHiddenTab(app, TaskLayer::Tab::Activity); });
    gallery.add("tasks-activities-open", [](AppHarness& app) {
        showHiddenTab(app, TaskLayer::Tab::Activity);
        app.tapText("游戏公告");
        app.wait(0.5);
    });
    gallery.add("tasks-draw-paid", [](AppHarness& app) { showLuckyDraw(app, "task_lihe_open_1.png"); });
    gallery.add("tasks-draw-locked", [](AppHarness& app) { showLuckyDraw(app, "task_lihe_3.png"); });
    gallery.add("tasks-draw-chase", [](AppHarness& app) {
        showLuckyDraw(app, "task_lihe_2.png");
        app.tapPicture("task_btn_start.png");
        app.wait(0.7);
    });
    gallery.add("tasks-seven-days", [](AppHarness& app) {
        showSevenDays(app);
        app.tapPicture("task_dayNum_1.png");
    });
}

} // namespace quillomo
