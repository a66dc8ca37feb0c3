/*
 * Shows one day's mission as a card and keeps it current by polling. Ten times a second refresh
 * compares the state from services_.sevenDays with the one on display and rebuilds the changeable
 * part only when they differ, while the countdown is written every time. Claiming and restarting
 * call refresh themselves, so the card doesn't wait for the next poll. The listener hears of a
 * claim and of taps on a card already claimed.
 */
#include "app/scenes/tasks/SevenDayMissionItem.h"

#include "app/data/ItemId.h"
#include "app/modules/Services.h"
#include "app/ui/UIUtils.h"

#include <fmt/core.h>

#include <string>
#include <utility>

namespace quillomo {
namespace {

using State = SevenDayData::State;

constexpr Size CARD_SIZE{528, 128};
constexpr double REFRESH_SECONDS = 0.1;

// From the card's centre.
constexpr Vec2 BADGE_AT{-204, 3};
constexpr Vec2 GOAL_AT{-146, 20};
constexpr Vec2 COUNTDOWN_AT{-146, -24};
constexpr Vec2 REWARDS_END{250, 3};
constexpr Vec2 MARK_AT{180, 3};
constexpr float REWARD_SIDE = 70;
constexpr float GOAL_ROOM = 170;
// On a veiled row the rewards move up, so that its button leaves the goal and the rewards in view.
constexpr Vec2 VEILED_REWARDS_END{250, 31};
constexpr float VEILED_REWARD_SIDE = 50;
// The right edge of the button, not its centre; changeTaskState works the centre out from the
// button's width.
constexpr Vec2 VEILED_BUTTON_END{252, -30};
constexpr float VEILED_BUTTON_SCALE = 0.68F;
constexpr int VEIL_OPACITY = 170;

std::string countdownText(EpochSeconds left) {
    // 3725 seconds give 01:02:05. The hours aren't wrapped at a day, so 90000 seconds read
    // 25:00:00.
    return fmt::format("{:02}:{:02}:{:02}后结束", left / 3600, left / 60 % 60, left % 60);
}

} // namespace

SevenDayMissionItem::SevenDayMissionItem(Services& services, int day, Listener listener)
    : services_(services), day_(day), listener_(std::move(listener)),
      card_(creButton(services, *this, "task_row.png", {},
                      [this] {
                          // The whole card is a button, but a tap counts only once the reward has
                          // been claimed. The state is looked up at the tap, as it changes during
                          // the card's life.
                          if (shownState_ == State::Claimed)
                              listener_.onClaimedRowTapped();
                      },
                      {.size = CARD_SIZE})),
      countdown_(creLabel(services, card_, "", COUNTDOWN_AT, {.size = 20, .color = colors::ORANGE_LINE})),
      stateView_(card_.addAt(1)) {
    countdown_.setAnchor(anchors::LEFT);
    creSprite(services, card_, fmt::format("task_dayNum_{}.png", day), BADGE_AT);
    addGoal(services.sevenDays.getSevenDayData(day));
    refresh();
    every(REFRESH_SECONDS, [this] { refresh(); });
}

void SevenDayMissionItem::addGoal(const AchievementRow& task) {
    // A goal of two parts is the level and its stars.
    const int level = task.goals.front().target;
    // The first goal holds the level and the second the stars, so targets of 12 and 3 ask for
    // level 12 with 3 stars. The task must have at least one goal.
    const std::string text = task.goals.size() == 1
                                 ? fmt::format("通过第{}关", level)
                                 : fmt::format("{}星通过第{}关", task.goals[1].target, level);
    shrinkToWidth(creLabel(services_, card_, text, GOAL_AT, outlinedText(30)), GOAL_ROOM)
        .setAnchor(anchors::LEFT);
}

void SevenDayMissionItem::refresh() {
    // Rebuilding only on a change keeps the buttons in place between polls; otherwise they would
    // be replaced every 0.1 seconds, even under a finger.
    if (const State state = services_.sevenDays.stateOf(day_); state != shownState_)
        changeTaskState(state);
    updateCountdown();
}

void SevenDayMissionItem::changeTaskState(State state) {
    shownState_ = state;
    // Everything that depends on the state hangs on stateView_, so one call clears it. The day's
    // badge, the goal and the countdown sit on the card itself and stay.
    stateView_.removeAllChildren();
    if (state == State::Claimed) {
        creSprite(services_, stateView_, "ach_haved.png", MARK_AT);
        return;
    }
    // Claimed has already returned, so a veil means either a reward to claim or, in the remaining
    // case, a day to restart.
    const bool veiled = state != State::Plain;
    addRewardRow(services_, stateView_, services_.sevenDays.getSevenDayData(day_).rewards,
                 veiled ? VEILED_REWARDS_END : REWARDS_END, veiled ? VEILED_REWARD_SIDE : REWARD_SIDE, 2)
        .setAnchor(anchors::RIGHT);
    if (!veiled)
        return;
    // Added after the rewards and before the button, so it dims the former and leaves the latter
    // bright.
    creNineSlice(services_, stateView_, "com_frame3.png", CARD_SIZE).setOpacity(VEIL_OPACITY);
    Button& button = state == State::Claimable ? addClaimButton() : addRestartButton();
    button.setScale(VEILED_BUTTON_SCALE);
    // Puts the right edge at x 252 whatever the picture's width: a face 200 wide measures 136 once
    // scaled, so its centre goes to 252 - 68 = 184.
    button.setPosition(VEILED_BUTTON_END - Vec2(button.face().size().width * VEILED_BUTTON_SCALE / 2, 0));
}

Button& SevenDayMissionItem::addClaimButton() {
    return creButton(services_, stateView_, "task_button_receive.png", {}, [this] { claim(); });
}

Button& SevenDayMissionItem::addRestartButton() {
    Button& restart = creButton(services_, stateView_, "task_again_button.png", {}, [this] {
        // A refused purchase changes nothing, so the card is left alone.
        if (services_.sevenDays.buyRestart(day_))
            refresh();
    });
    creLabel(services_, restart, "重新开始", {-52, 4}, outlinedText(28, colors::ORANGE_LINE));
    addIconText(services_, restart, ItemId::DIAMOND, fmt::format("×{}", SevenDayData::RESTART_PRICE), {66, 4},
                26, colors::ORANGE_LINE);
    return restart;
}

void SevenDayMissionItem::updateCountdown() const {
    const SevenDayData& data = services_.sevenDays;
    const int today = data.isToday();
    const EpochSeconds left = data.TimeHandle(day_);
    // Done is shown for days already reached, and only until the last day is over. Past that, the
    // text is blank for each card.
    if (day_ <= today && today <= SevenDayData::DAYS && data.isDone(day_))
        countdown_.setText("已完成");
    else
        countdown_.setText(day_ == today && left >= 0 ? countdownText(left) : "");
}

void SevenDayMissionItem::claim() {
    showReward(services_, services_.sevenDays.claim(day_), {.analytics = RewardAnalytics{}});
    // The card is brought up to date before the listener is told, so whatever the listener does
    // finds it showing the state after the claim.
    refresh();
    listener_.onClaimed();
}

} // namespace quillomo
