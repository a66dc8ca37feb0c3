#include "app/scenes/play/TouchControl.h"

#include "app/scenes/play/FallControl.h"
#include "app/scenes/play/PlayContext.h"
#include "app/scenes/play/PropMode.h"
#include "platform/scene/Node.h"

#include <utility>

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

void TouchControl::onTouchBegan(FieldPoint point) {
    steering_.reset();
    if (!play_.state.bTouchEnabled)
        return;
    if (play_.state.bUsePropsTime)
        propMode_.usePropsTouch(point);
    else
        steering_.emplace().begin(point);
}

void TouchControl::onTouchMoved(FieldPoint point) {
    if (!steering_ || !play_.state.bTouchEnabled)
        return;
    fall_.moveVresult(steering_->move(point, [this](int columns) { return fall_.moveHresult(columns); }));
}

void TouchControl::onTouchEnded() {
    const auto steering = std::exchange(steering_, std::nullopt);
    if (!steering || !play_.state.bTouchEnabled)
        return;
    if (steering->release() == TouchSteering::Release::FastDrop)
        fall_.runSmoothAnimation();
    else if (steering->release() == TouchSteering::Release::Turn)
        fall_.fallBallAfterRotation();
}

} // namespace quillomo
