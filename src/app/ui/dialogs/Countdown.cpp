/*
 * Runs the bar and the label on separate actions that share `secondsLeft_`. The label lowers it
 * each second; the end of the bar, not the label's zero, calls `onExpired_`.
 */
#include "app/ui/dialogs/Countdown.h"

#include "app/modules/Services.h"
#include "app/ui/myTool.h"
#include "platform/scene/Action.h"
#include "platform/widgets/ProgressIndicator.h"

#include <string>

namespace quillomo {

namespace {

constexpr Vec2 BAR_AT{-36, 0};
constexpr Vec2 LABEL_AT{218, 0};

} // namespace

Countdown::Countdown(Services& services, int seconds, Callback onExpired)
    : bar_(addAt<ProgressIndicator>(1, services.resources, "tips_proBar.png")),
      label_(creRichLabel(services, *this, "", LABEL_AT)), onExpired_(std::move(onExpired)) {
    creSprite(services, *this, "tips_proBarFrame.png", BAR_AT);
    bar_.setPosition(BAR_AT);
    bar_.setPercent(100);
    showSeconds(seconds);
    resume();
}

void Countdown::pause() {
    bar_.stopAllActions();
    label_.stopAllActions();
}

void Countdown::resume() {
    // Without this, a second call would leave two ticks running on the label.
    pause();
    const Action tick = act::sequence({act::delay(1), act::call([this] { showSeconds(secondsLeft_ - 1); })});
    label_.runAction(act::repeat(tick, secondsLeft_));
    // A pause 3.4 seconds into 10 leaves 7 on the label, so the bar takes a full 7 seconds for its
    // rest. The callback is not moved, since a later resume needs it again.
    bar_.runAction(act::sequence({act::progressTo(secondsLeft_, 0), act::call(onExpired_)}));
}

void Countdown::showSeconds(int seconds) {
    secondsLeft_ = seconds;
    label_.setText(std::to_string(seconds) + "s");
}

} // namespace quillomo
