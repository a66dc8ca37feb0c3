/*
 * Shows a row of reward cells through a clipped window and lets a finger drag it sideways. The
 * cells sit on an inner strip whose x is the only scroll state; a drag moves it freely, and
 * letting go rolls it back within its bounds.
 */
#include "app/scenes/liveops/RewardStrip.h"

#include "app/ui/UIUtils.h"
#include "platform/scene/Action.h"

#include <algorithm>
#include <array>
#include <string>

namespace quillomo {
namespace {

constexpr Size WINDOW_SIZE{277, 86};
constexpr float CELL_PITCH = 85;
/// Where the first of one, two or three cells begins.
constexpr std::array<float, 3> FIRST_CELL_X{85, 53, 10};
constexpr Vec2 ICON_AT{40, 48};
constexpr float ICON_SIDE = 56;
constexpr Vec2 COUNT_AT{40, 19};
constexpr float COUNT_ROOM = 72;
constexpr double ROLL_SECONDS = 0.2;

} // namespace

RewardStrip::RewardStrip(Services& services, const RewardList& rewards)
    : RectClip(Rect(WINDOW_SIZE)), strip_(add()),
      lowestOffset_(std::min(0.0F, WINDOW_SIZE.width - CELL_PITCH * static_cast<float>(rewards.size()))) {
    // Up to three cells are placed by their count: two begin at 53. More begin at 0, and so does
    // an empty list, for which size() - 1 would wrap round.
    float x =
        rewards.empty() || rewards.size() > FIRST_CELL_X.size() ? 0 : FIRST_CELL_X.at(rewards.size() - 1);
    for (const Reward& reward : rewards) {
        Node& cell = creSprite(services, strip_, "activity_prop_frame.png", {x, WINDOW_SIZE.height / 2})
                         .setAnchor(anchors::LEFT);
        addItemIcon(services, cell, reward.item, ICON_AT, ICON_SIDE);
        shrinkToWidth(
            creLabel(services, cell, "x" + std::to_string(reward.count), COUNT_AT, outlinedText(20)),
            COUNT_ROOM);
        x += CELL_PITCH;
    }
    setTouchHandler([this](const Touch& touch) { return handleTouch(touch); });
    // Touches pass on, so a drag that begins here can still scroll a list around the strip.
    setSwallowsTouches(false);
}

bool RewardStrip::handleTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        // A roll still under way would pull against the finger.
        strip_.stopAllActions();
    } else if (touch.phase == TouchPhase::Moved) {
        strip_.setX(offset() + touch.position.x - touch.previous.x);
    } else {
        // Five cells take 425 of the 277 wide window, so the lowest offset is -148: a strip left
        // at -200 rolls to -148, one at 30 to 0. Up to three cells fit, and both bounds are 0.
        const Vec2 rest{std::clamp(offset(), lowestOffset_, 0.0F), 0};
        strip_.runAction(act::moveTo(ROLL_SECONDS, rest).eased(Ease::BackOut));
    }
    return true;
}

} // namespace quillomo
