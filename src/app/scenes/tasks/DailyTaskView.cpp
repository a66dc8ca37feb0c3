/*
 * Shows the day's tasks with their prizes and, above them, the activity points with the chests
 * they unlock. The strip and the list are rebuilt separately from services_.tasks.daily(), which
 * holds the state; nothing of it is kept here. A claim renews both, a bought refresh only the
 * list. Taps on chests are handed to the callback from the constructor, and tasks still open lead
 * to their place in the game through board_.
 */
#include "app/scenes/tasks/DailyTaskView.h"

#include "app/data/SaveValue.h"
#include "app/modules/Hub.h"
#include "app/modules/Services.h"
#include "app/modules/tasks/TaskManageEx.h"
#include "app/rules/Dice.h"
#include "app/scenes/tasks/TaskViews.h"
#include "app/ui/UIUtils.h"
#include "platform/widgets/ProgressIndicator.h"

#include <fmt/core.h>

#include <string>
#include <utility>

namespace quillomo {
namespace {

constexpr float STRIP_DROP = 78;
constexpr Vec2 POINTS_AT{62, 70};
constexpr Vec2 BAR_AT{304, 50};
constexpr float BAR_WIDTH = 360;
constexpr float CHEST_RISE = 46;
constexpr double BAR_SECONDS = 0.3;

constexpr Size LIST_SIZE{540, 520};
constexpr float LIST_BOTTOM = 80;
constexpr float ROW_HEIGHT = 155;
constexpr Size CARD_SIZE{515, 150};
constexpr Vec2 PRIZE_AT{68, 75};
constexpr float PRIZE_SIDE = 108;
constexpr Vec2 GOAL_AT{136, 116};
constexpr Vec2 ACTIVITY_AT{136, 82};
constexpr Vec2 PROGRESS_AT{256, 42};
constexpr Vec2 BUTTON_AT{446, 75};
constexpr Size BUTTON_SIZE{116, 68};

constexpr Vec2 TIPS_AT{8, 44};
constexpr Vec2 REFRESH_AT{456, 42};

// The four turns add up to zero (-10 + 10 + 10 - 10), so the chest is back at its old angle after
// 1.2 seconds and doesn't creep round as the action repeats. The pause follows each round.
Action wobble(double pause) {
    constexpr double SWING = 0.3;
    return act::forever(act::sequence({act::rotateBy(SWING, -10).eased(Ease::SineOut),
                                       act::rotateBy(SWING, 10).eased(Ease::SineOut),
                                       act::rotateBy(SWING, 10).eased(Ease::SineInOut),
                                       act::rotateBy(SWING, -10).eased(Ease::SineInOut), act::delay(pause)}));
}

} // namespace

// The list is placed by the size parameter because the node's own size is set only in the body.
// The list's builder uses the other members, so they're declared, and hence initialised, before
// list_.
DailyTaskView::DailyTaskView(Services& services, Size size, BoardActions board,
                             std::function<void(int)> onChestTapped)
    : services_(services), board_(std::move(board)), onChestTapped_(std::move(onChestTapped)),
      list_(addRowList(*this, LIST_SIZE, {size.width / 2, LIST_BOTTOM + LIST_SIZE.height / 2}, ROW_HEIGHT,
                       [this](Node& cell, int index) { newItem(cell, index); })) {
    setSize(size);
    // The list comes first, because reading it may begin a new day.
    reload();
    updateTitleTextrue();
    addFooter();
}

void DailyTaskView::updateTitleTextrue() {
    const int points = services_.tasks.daily().activityPoints();
    // Taking the strip away removes its bar and chests too, so that the new ones don't pile up on
    // them.
    strip_.remove();
    strip_ = creSprite(services_, *this, "task_huoyue_bg.png", size().at(0.5F, 1) - Vec2(0, STRIP_DROP));
    creSprite(services_, *strip_, "task_huoyue_power_1.png", BAR_AT);
    // A new bar fills from the start each time. The points serve directly as a percentage, so 100
    // points make it full.
    strip_->add<ProgressIndicator>(services_.resources, "task_huoyue_power_2.png")
        .setPosition(BAR_AT)
        .runAction(act::progressTo(BAR_SECONDS, static_cast<float>(points)));
    creSprite(services_, *strip_, "task_huoyue_power_bg.png", POINTS_AT);
    creLabel(services_, *strip_, std::to_string(points), POINTS_AT + Vec2(0, 8), outlinedText(35));
    // A chest stands above the bar where its tier falls on a scale of 100. The bar is centred on x
    // 304, so half is taken off: a tier of 50 would stand at 304, one of 100 at 304 + 360 * 0.5 =
    // 484.
    for (int number = 1; const int tier : DailyTasks::DRAW_TIERS)
        addChest(number++, tier,
                 BAR_AT + Vec2(BAR_WIDTH * (static_cast<float>(tier) / 100 - 0.5F), CHEST_RISE));
}

void DailyTaskView::addChest(int number, int tier, Vec2 at) {
    const DailyTasks& daily = services_.tasks.daily();
    // With nothing saved for this tier the chest counts as unopened.
    const bool opened = daily.freeDrawUsed(tier).get(false);
    // A tap is reported whatever the chest's state, so the callback has to cope with tiers that
    // are opened or out of reach.
    Button& chest =
        creButton(services_, *strip_, fmt::format("task_lihe_{}{}.png", opened ? "open_" : "", number), at,
                  [this, tier] { onChestTapped_(tier); });
    creLabel(services_, *strip_, std::to_string(tier), at - Vec2(0, CHEST_RISE + 25), outlinedText(23));
    if (opened)
        return;
    // The pause is drawn per chest, from 0.01 to 0.5 seconds, so that several waiting chests tend
    // not to swing in step.
    if (tier <= daily.activityPoints())
        chest.runAction(wobble(services_.dice.myRandomRange(1, 50) / 100.0));
    else
        chest.face().setFilter(Filter::Grey);
}

void DailyTaskView::addFooter() {
    creLabel(services_, *this, "TIPS:任务每天最多完成7次，凌晨0点自\n动刷新，已完成任务不受金币刷新影响",
             TIPS_AT, {.size = 19, .color = colors::INK})
        .setAnchor(anchors::LEFT);
    const auto refresh = [this] {
        // A refusal leaves the list as it is, since no task has changed.
        if (services_.tasks.daily().buyRefresh())
            reloadSoon();
    };
    creButton(services_, *this, "task_btn_refresh.png", REFRESH_AT, refresh);
}

void DailyTaskView::reloadSoon() {
    // The claim button that leads here sits in a row that the reload replaces, so the rebuild
    // waits until after the press.
    after(REBUILD_DELAY, [this] { reload(); });
}

void DailyTaskView::reload() {
    list_.setRowCount(static_cast<int>(services_.tasks.daily().getToDayRTask().size()));
    list_.reload();
}

void DailyTaskView::newItem(Node& cell, int index) {
    DailyTasks& daily = services_.tasks.daily();
    const auto today = daily.getToDayRTask();
    // The tasks are read anew for each row, so the list may have become shorter since the row
    // count was set. Such a row stays empty. The comparison is made between int and size_t without
    // turning a negative index into a huge number.
    if (std::cmp_greater_equal(index, today.size()))
        return;
    const DailyTaskRow& task = *today[static_cast<std::size_t>(index)];
    const TaskProgress progress = daily.progressOf(task);

    Sprite& card = creNineSlice(services_, cell, "task_row.png", CARD_SIZE, cell.size().centre());
    addPrizeTile(services_, card, task.prize, PRIZE_AT, PRIZE_SIDE);
    creLabel(services_, card, task.data, GOAL_AT, inkText(23)).setAnchor(anchors::LEFT);
    creLabel(services_, card, "活跃度：" + std::to_string(task.activityNum), ACTIVITY_AT,
             {.size = 20, .color = colors::ORANGE_LINE})
        .setAnchor(anchors::LEFT);
    addTaskProgress(services_, card, progress, PROGRESS_AT).setScale(0.95F);

    // Collected comes first, because a collected task may also count as done and would otherwise
    // offer its prize again.
    if (daily.checkHaveTaskForID(task.id)) {
        creSprite(services_, card, "task_tick.png", BUTTON_AT);
    } else if (progress.isDone()) {
        // The reference is to the task's row itself and not to an entry of the local list, which
        // ends with this call. The row must stay in place for as long as the button can be
        // pressed.
        creTextButton(services_, card, "领取", BUTTON_AT, [this, &task] { claim(task); }, ButtonColor::Green,
                      {.size = BUTTON_SIZE});
    } else {
        creTextButton(services_, card, "前往", BUTTON_AT,
                      [this, type = task.type] { goToWhichPlace(services_, type, board_); },
                      ButtonColor::Blue, {.size = BUTTON_SIZE});
    }
}

void DailyTaskView::claim(const DailyTaskRow& task) {
    if (services_.tasks.daily().claim(task)) {
        showReward(services_, task.prize.rewards);
        services_.hub.updateTaskCoin();
    }
    // Strip and list are renewed even if the claim was refused, which brings the display back in
    // line with the state.
    updateTitleTextrue();
    reloadSoon();
}

} // namespace quillomo
