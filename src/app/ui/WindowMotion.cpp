/*
 * Scales and moves a window's frame at the same time, with a sound at the start and the callback
 * as the last step. Opening and closing share `moveWindow` and differ in the scale they end at.
 */
#include "app/ui/WindowMotion.h"

#include "app/ui/myTool.h"

namespace quillomo {

namespace {

constexpr float FOLDED_SCALE = 0.01F;
constexpr float SWOLLEN_SCALE = 1.2F;

void moveWindow(Services& services, Node& target, float scale, WindowMotion motion) {
    // A negative speed stands for the default 0.2 seconds.
    const double seconds = motion.speed < 0 ? WINDOW_SECONDS : motion.speed;
    const Vec2 end = motion.to.value_or(screenCentre(services));
    std::vector steps{act::parallel({act::scaleTo(seconds, scale), act::moveTo(seconds, end)})};
    if (motion.fn)
        steps.push_back(act::call(std::move(motion.fn)));
    target.runAction(act::sequence(std::move(steps)));
    playControlSound(services, motion.silent ? sounds::SILENT : sounds::WINDOW);
}

} // namespace

void showAction(Services& services, Node& target, WindowMotion motion) {
    // Set at once, so the frame is not seen at full size before it grows.
    target.setScale(FOLDED_SCALE);
    moveWindow(services, target, 1, std::move(motion));
}

void closeAction(Services& services, Node& target, WindowMotion motion) {
    // Leaves the target in the scene at a scale of 0.01; removing it is up to `fn`.
    moveWindow(services, target, FOLDED_SCALE, std::move(motion));
}

Action popAction(double swellSeconds, double settleSeconds) {
    return act::sequence({act::scaleTo(swellSeconds, SWOLLEN_SCALE), act::scaleTo(settleSeconds, 1)});
}

} // namespace quillomo
