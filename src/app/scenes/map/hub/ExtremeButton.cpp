/*
 * Shows the animated extreme-mode button and turns touches into presses. Every phase of a touch
 * goes through handleTouch(), which sets the scale anew, tells the move handler if there is one,
 * and calls the tap handler on release.
 */
#include "app/scenes/map/hub/ExtremeButton.h"

#include "app/modules/Services.h"
#include "app/ui/effects/SpecialEffect.h"
#include "platform/scene/Action.h"

#include <utility>

namespace quillomo {

namespace {

constexpr Rect PRESS_AREA{-91, -28, 182, 56};
constexpr float PRESSED_SCALE = 0.9F;

} // namespace

ExtremeButton::ExtremeButton(Services& services, Vec2 at, Callback onTap)
    : Sprite(services.resources, "main_limitMode_open.png"), tapHandler_(std::move(onTap)) {
    setPosition(at);
    services.effects.createSkeletonEffect(
        {.target = *this, .id = effectId::EXTREME_BUTTON, .position = size().centre()});
    setTouchHandler([this](const Touch& touch) {
        handleTouch(touch);
        return true;
    });
}

void ExtremeButton::popIn() {
    setScale(0.3F).runAction(
        act::sequence({act::scaleTo(0.1, 1.05F), act::scaleTo(0.1, 0.9F), act::scaleTo(0.1, 1)}));
}

void ExtremeButton::handleTouch(const Touch& touch) {
    // Measured from the button's place: (90, 0) is inside, (0, 30) is not. Where the finger lifts
    // decides, so sliding off the middle cancels a tap and sliding back restores it.
    const bool inside = PRESS_AREA.contains(touch.position - worldPosition());
    const bool held = touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved;
    setScale(held && inside ? PRESSED_SCALE : 1);
    if (touch.phase == TouchPhase::Moved && moveHandler_)
        moveHandler_(inside);
    else if (touch.phase == TouchPhase::Ended && inside)
        tapHandler_();
}

} // namespace quillomo
