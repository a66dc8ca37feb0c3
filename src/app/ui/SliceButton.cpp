/*
 * Turns the touches on a picture into a pressed look and, on release, into a sound and the action.
 * `handleTouch` sorts the phases; `release` shuts the guard against double taps before it looks at
 * the place, so a release beside the button deafens it too.
 */
#include "app/ui/SliceButton.h"

#include "app/modules/Services.h"
#include "app/ui/myTool.h"
#include "base/CallIfSet.h"

namespace quillomo {

SliceButton::SliceButton(Services& services, const std::string& img, const SliceButtonOptions& options)
    : Sprite(services.resources, img), services_(services), options_(options) {
    if (options.size)
        setNineSlice(*options.size);
    setCascadeOpacity(true);
    setSwallowsTouches(options.swallow);
    setTouchHandler([this](const Touch& touch) { return handleTouch(touch); });
}

bool SliceButton::handleTouch(const Touch& touch) {
    if (deaf_)
        return false;
    switch (touch.phase) {
    case TouchPhase::Began:
        // Taken anew at each touch, so a scale set after construction is the one the button
        // shrinks from and returns to.
        restingScale_ = scale();
        showPressed(true);
        break;
    case TouchPhase::Moved:
        showPressed(covers(touch.position));
        break;
    case TouchPhase::Ended:
        release(touch.position);
        break;
    case TouchPhase::Cancelled:
        showPressed(false);
        break;
    }
    return true;
}

void SliceButton::showPressed(bool pressed) {
    if (options_.beganScale == 1)
        return;
    // Reckoned from the resting scale, not the current one; otherwise each move would shrink the
    // button further, from 0.9 to 0.81 and so on.
    const Vec2 shown = restingScale_ * (pressed ? options_.beganScale : 1);
    setScale(shown.x, shown.y);
}

void SliceButton::release(Vec2 world) {
    deaf_ = true;
    // Starts before the action, so the wait counts from the release.
    after(options_.delayTime, [this] { deaf_ = false; });
    showPressed(false);
    if (!options_.firesAnywhere && !covers(world))
        return;
    playControlSound(services_, options_.audioNum);
    callIfSet(fn_);
}

bool SliceButton::covers(Vec2 world) const {
    return contentRect().contains(toLocal(world));
}

SliceButton& creSliceButton(Services& services, Node& parent, const std::string& img, Vec2 at, Callback fn,
                            const SliceButtonOptions& options) {
    auto& button = parent.addAt<SliceButton>(options.z, services, img, options);
    button.setPosition(at);
    button.setAction(std::move(fn));
    return button;
}

} // namespace quillomo
