/*
 * Runs the task board: a row of tabs above one panel that holds the selected tab's view.
 * setBtnSelectState() is the single place that swaps views, and it empties the panel before
 * building the new one. Taps reach it through onTabTapped(), which may first need the network, the
 * server time or the activity data. The main-line card leads to the task's destination or to the
 * skip dialogue, and the board rebuilds the card shortly afterwards. Callbacks that may outlive
 * the board are wrapped in whileAlive() or hold a node reference.
 */
#include "app/scenes/tasks/TaskLayer.h"

#include "app/modules/OnlineParams.h"
#include "app/modules/Services.h"
#include "app/modules/WhileAlive.h"
#include "app/modules/tasks/TaskManageEx.h"
#include "app/scenes/tasks/ActivityListView.h"
#include "app/scenes/tasks/DailyTaskView.h"
#include "app/scenes/tasks/LuckDrawLayer.h"
#include "app/scenes/tasks/TaskPopups.h"
#include "app/scenes/tasks/TaskViews.h"
#include "app/ui/UIUtils.h"
#include "native/PlatformBridge.h"

#include <string>

namespace quillomo {
namespace {

constexpr Size FRAME_SIZE{620, 940};
constexpr Vec2 HUB_SPOT_FROM_RIGHT{-20, 70};
constexpr int BOARD_DIM_ALPHA = 120;
constexpr Size PANEL_SIZE{550, 748};
constexpr float PANEL_BOTTOM = 40;

// The entries of both arrays must follow the order of the Tab enum, because a tab's value is the
// index into TAB_PICTURES and tabs_, and also its place in the row.
constexpr std::array TABS{TaskLayer::Tab::MainLine, TaskLayer::Tab::Daily, TaskLayer::Tab::Activity};
constexpr std::array TAB_PICTURES{"task_btn_zhuxian", "task_btn_meiri", "task_btn_activity"};
constexpr float TAB_HEIGHT = 64;
constexpr float TAB_PITCH = 170;

constexpr float GOAL_HEIGHT = 696;
constexpr float GOAL_SIZE = 30;
constexpr Color GOAL_COLOR = Color::hex(0xda5626);
constexpr float CARD_HEIGHT = 398;
constexpr float GO_HEIGHT = 76;
constexpr Size GO_SIZE{250, 96};

// On the card.
constexpr Vec2 HINT_AT{255, 424};
constexpr float HINT_WIDTH = 426;
constexpr Color HINT_LINE = Color::hex(0x174a86);
constexpr Vec2 PRIZE_AT{255, 238};
constexpr float PRIZE_SIDE = 164;
constexpr Vec2 PROGRESS_AT{190, 58};
constexpr Vec2 SKIP_AT{416, 58};

/// The task that the tutorial leads through.
constexpr int UNSKIPPABLE_TASK = 11037;
constexpr int SKIP_VIEW_DEPTH = 100;

} // namespace

// The panel's centre lies at 40 + 748 / 2 = 414 above the frame's bottom. If the task service
// reports a success on opening, the reward pop-up is put on the running scene rather than on the
// board.
TaskLayer::TaskLayer(Services& services)
    : Popup(services, {.size = FRAME_SIZE,
                       .title = "任务",
                       .origin = screenSize(services).at(1, 0.5F) + HUB_SPOT_FROM_RIGHT,
                       .dimAlpha = BOARD_DIM_ALPHA}),
      panel_(frame().addInset(PANEL_SIZE, frame().aboveBottom(PANEL_BOTTOM + PANEL_SIZE.height / 2))) {
    addTabs();
    setBtnSelectState(Tab::MainLine);
    if (services.tasks.checkTaskSuceess())
        TaskSucView::show(services, runningScene(services), Navigation::TASK_POPUP_DEPTH);
}

// The lucky draw is closed along with the board. The main-line card stays in the panel while the
// board closes; the other views are removed at once.
void TaskLayer::onClosing() {
    if (luckyDraw_)
        luckyDraw_->close();
    if (selected_ != Tab::MainLine)
        panel_.removeAllChildren();
}

void TaskLayer::addTabs() {
    // The tabs' centre is at 40 + 748 + 32 - 1 = 819, so their lower edge overlaps the panel by 1
    // and leaves no seam.
    const Vec2 centre = frame().aboveBottom(PANEL_BOTTOM + PANEL_SIZE.height + TAB_HEIGHT / 2 - 1);
    for (const Tab tab : TABS) {
        const auto index = static_cast<std::size_t>(tab);
        tabs_.at(index) = &creSliceButton(services(), frame(), std::string(TAB_PICTURES.at(index)) + "_1.png",
                                          placeInRow(centre, static_cast<int>(tab), TABS.size(), TAB_PITCH),
                                          [this, tab] { onTabTapped(tab); });
        tabButton(tab).setVisible(tab == Tab::MainLine);
    }
}

// The main line is selected directly. The other tabs need a network; without activity data they
// then ask for the server time and fetch that data. With the data at hand, the daily tab still
// asks for the server time first, while the activity tab is selected at once.
void TaskLayer::onTabTapped(Tab tab) {
    if (tab == selected_)
        return;
    const auto select = [this, tab] { setBtnSelectState(tab); };
    OnlineParams& online = services().online;
    if (tab != Tab::MainLine && !services().platformBridge.isNetworkAvailable())
        showTxt(services(), "需要网络连接");
    else if (tab != Tab::MainLine && !online.hasActivityCenter())
        online.getServerRealTime(whileAlive(*this, [this, tab] { fetchActivitiesFor(tab); }));
    else if (tab == Tab::Daily)
        online.getServerRealTime(whileAlive(*this, select));
    else
        select();
}

// Selects the tab after a successful request. On Windows it returns without a request, so the
// selection stays as it was.
void TaskLayer::fetchActivitiesFor(Tab tab) {
    Services& game = services();
    if (game.settings.platform == PlatformName::Windows)
        return;
    // The reply captures the services and a node reference instead of the board itself. This way
    // the loading overlay is removed even if the board has gone in the meantime, and on failure as
    // well as success.
    game.online.request([&game, tab, board = NodeRef<TaskLayer>(*this),
                         overlay = showLoading(game, "网络连接中...").display](bool ok) {
        overlay.remove();
        if (!ok)
            showTxt(game, "需要网络连接");
        else if (board)
            board->setBtnSelectState(tab);
    });
}

// Also used to rebuild the tab that is already selected. The selection is stored first because
// showTabPictures() reads it.
void TaskLayer::setBtnSelectState(Tab tab) {
    selected_ = tab;
    showTabPictures();
    panel_.removeAllChildren();
    switch (tab) {
    case Tab::MainLine:
        zxTaskView();
        break;
    case Tab::Daily:
        mrTaskView();
        break;
    case Tab::Activity:
        panel_.add<ActivityListView>(services(), PANEL_SIZE);
        break;
    }
}

void TaskLayer::showTabPictures() const {
    const bool online =
        services().platformBridge.isNetworkAvailable() && services().online.hasActivityCenter();
    // Online, the selected activity tab shows "task_btn_activity_2.png" and the others end in
    // "_1.png". Offline or without activity data, the daily and activity tabs get "_gray_1.png",
    // even when selected.
    for (const Tab tab : TABS) {
        const char* look = tab == selected_ ? "_2.png" : "_1.png";
        tabButton(tab).setPicture(TAB_PICTURES.at(static_cast<std::size_t>(tab)) +
                                  std::string(online || tab == Tab::MainLine ? look : "_gray_1.png"));
    }
}

// With no current task the panel stays empty.
void TaskLayer::zxTaskView() {
    const MainTaskRow* task = services().tasks.getCutZxTask();
    if (task == nullptr)
        return;
    const float middle = PANEL_SIZE.width / 2;
    addTaskCard(*task);
    // The type is copied when the button is made, so the tap goes by the task on the card.
    creTextButton(services(), panel_, "前往", {middle, GO_HEIGHT},
                  [this, type = task->type] { goToWhichPlace(services(), type, boardActions()); },
                  ButtonColor::Green, {.size = GO_SIZE});
    creLabel(services(), panel_, "目标：" + task->data, {middle, GOAL_HEIGHT},
             {.size = GOAL_SIZE, .color = GOAL_COLOR, .outline = outlinedText(GOAL_SIZE, WHITE).outline});
}

// Puts the hint, prize and progress on the card. The tutorial's task gets no skip button, and its
// progress bar moves from x 190 to the prize's 255 to stand in the middle.
void TaskLayer::addTaskCard(const MainTaskRow& task) {
    Sprite& card = creSprite(services(), panel_, "task_meiri_bg.png", {PANEL_SIZE.width / 2, CARD_HEIGHT});
    TextStyle hint = outlinedText(28, HINT_LINE);
    hint.wrapWidth = HINT_WIDTH;
    hint.align = TextAlign::Centre;
    creLabel(services(), card, task.taskTips, HINT_AT, hint);
    // One full turn takes 12 seconds and repeats without end.
    creSprite(services(), card, "task_rays.png", PRIZE_AT).runAction(act::forever(act::rotateBy(12, 360)));
    addPrizeTile(services(), card, task.prize, PRIZE_AT, PRIZE_SIDE, "x");

    const bool skippable = task.taskid != UNSKIPPABLE_TASK;
    addTaskProgress(services(), card, services().tasks.getTaskPro(task),
                    skippable ? PROGRESS_AT : Vec2(PRIZE_AT.x, PROGRESS_AT.y));
    if (!skippable)
        return;
    // The row is captured by reference down to the confirmation, so it must outlive the card and
    // the dialogue. The dialogue sits on the running scene, and whileAlive() drops its answer if
    // the board has gone.
    creButton(services(), card, "task_success.png", SKIP_AT, [this, &task] {
        runningScene(services())
            .addAt<SkipView>(SKIP_VIEW_DEPTH, services(), whileAlive(*this, [this, &task] { skip(task); }));
    });
}

// Too few diamonds leaves the card as it is. Any other result rebuilds it soon; after a real skip
// the reward pop-up also opens, and its claim triggers a second rebuild so that the card follows
// the payment.
void TaskLayer::skip(const MainTaskRow& task) {
    const auto result = services().tasks.skip(task);
    if (result == TaskManageEx::SkipResult::TooFewDiamonds)
        return;
    if (result == TaskManageEx::SkipResult::Skipped) {
        TaskSucView::show(services(), runningScene(services()), Navigation::TASK_POPUP_DEPTH,
                          whileAlive(*this, [this] { refreshCardSoon(); }));
    }
    refreshCardSoon();
}

// The rebuild empties the panel, including the button whose tap led here, so it must not run
// inside that tap.
void TaskLayer::refreshCardSoon() {
    after(REBUILD_DELAY, [this] { setBtnSelectState(Tab::MainLine); });
}

void TaskLayer::mrTaskView() {
    dailyView_ = panel_.add<DailyTaskView>(services(), PANEL_SIZE, boardActions(),
                                           [this](int tier) { openLuckyDraw(tier); });
}

// The draw is a child of the board. When it closes, the daily view's title is refreshed, provided
// that view is still in the panel.
void TaskLayer::openLuckyDraw(int tier) {
    luckyDraw_ = add<LuckDrawLayer>(services(), tier);
    luckyDraw_->setOnClosed([this] {
        if (dailyView_)
            dailyView_->updateTitleTextrue();
    });
}

// These actions may be copied and kept, for instance until a share is answered. Each is therefore
// bound to the board's life and does nothing once the board is gone.
BoardActions TaskLayer::boardActions() {
    return {.remove = whileAlive(*this, [this] { removeFromParent(); }),
            .reloadDailyList = whileAlive(*this, [this] {
                if (dailyView_)
                    dailyView_->reloadSoon();
            })};
}

} // namespace quillomo
