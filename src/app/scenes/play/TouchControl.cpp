/*
 * Turns touches on the field into moves of the falling group or into the target of an item. A
 * touch picks its role when it begins: with an item being aimed it goes to `PropMode`, otherwise
 * it opens a steering that later moves and the release feed to `FallControl`.
 */
#include "app/scenes/play/TouchControl.h"

#include "app/scenes/play/FallControl.h"
#include "app/scenes/play/PlayContext.h"
#include "app/scenes/play/PropMode.h"
#include "platform/scene/Node.h"

namespace quillomo {

TouchControl::TouchControl(PlayContext& play, FallControl& fall, PropMode& propMode)
    : play_(play), fall_(fall), propMode_(propMode) {
    play.layers.touchLayer
        .setTouchHandler([this](const Touch& touch) {
            handle(touch);
            return true;
        })
        .setTouchEnabled(false);
}

void TouchControl::handle(const Touch& touch) {
    const FieldPoint point = play_.layers.toFieldPoint(touch.position);
    switch (touch.phase) {
    case TouchPhase::Began:
        onTouchBegan(point);
        break;
    case TouchPhase::Moved:
        onTouchMoved(point);
        break;
    case TouchPhase::Ended:
        onTouchEnded();
        break;
    case TouchPhase::Cancelled:
        steering_.reset();
        break;
    }
}

bool TouchControl::isSteering() const {
    // A drag belongs to the group it began on: begun in fall 7, it no longer moves the group of
    // fall 8.
    return steering_ && steeredFall_ == play_.state.nFallCycle && play_.state.phases.touchEnabled();
}

void TouchControl::onTouchBegan(FieldPoint point) {
    steering_.reset();
    steeredFall_ = play_.state.nFallCycle;
    // A touch refused here leaves no steering, so its later moves and its release do nothing, even
    // if touches are allowed by then.
    if (!play_.state.phases.touchEnabled())
        return;
    if (play_.state.phases.item() == ItemStage::Aiming)
        propMode_.usePropsTouch(point);
    else
        steering_.emplace().begin(point);
}

void TouchControl::onTouchMoved(FieldPoint point) {
    if (!isSteering())
        return;
    fall_.moveVresult(steering_->move(point, [this](int columns) { return fall_.moveHresult(columns); }));
}

void TouchControl::onTouchEnded() {
    using enum TouchSteering::Release;
    // Read before the reset below, which discards the gesture that `release` judges.
    const auto release = isSteering() ? steering_->release() : Nothing;
    steering_.reset();
    if (release == FastDrop)
        fall_.runSmoothAnimation();
    else if (release == Turn)
        fall_.fallBallAfterRotation();
}

} // namespace quillomo
