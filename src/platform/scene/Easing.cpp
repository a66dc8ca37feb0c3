/*
 * Bends a linear progress into an eased one. Just the ease-in shapes are written out; applyEase
 * gets an out shape by mirroring, 1 - in(1 - t), and an in-out shape by joining two half-size
 * copies in inThenOut.
 */
#include "platform/scene/Easing.h"

#include <cmath>
#include <numbers>

namespace quillomo {
namespace {

constexpr float OVERSHOOT = 1.70158F;
constexpr float IN_OUT_OVERSHOOT = OVERSHOOT * 1.525F;

float sineIn(float t) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}

// Dips below zero before rising: with an overshoot of 1.70158, t = 0.5 gives 0.25 * (1.35079 -
// 1.70158), about -0.088.
float backIn(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

float exponentialIn(float t) {
    return std::exp2(10 * (t - 1));
}

float inThenOut(float t, auto easeIn) {
    return t < 0.5F ? easeIn(2 * t) / 2 : 1 - easeIn(2 - 2 * t) / 2;
}

} // namespace

float applyEase(Ease ease, float progress) {
    // The ends bypass the curves because exponentialIn(0) is 2^-10, about 0.001, not 0. Progress
    // outside the range comes back unclamped.
    if (progress <= 0 || progress >= 1)
        return progress;

    switch (ease) {
    case Ease::Linear:
        break;
    case Ease::SineIn:
        return sineIn(progress);
    case Ease::SineOut:
        return 1 - sineIn(1 - progress);
    case Ease::SineInOut:
        return inThenOut(progress, sineIn);
    case Ease::BackIn:
        return backIn(progress, OVERSHOOT);
    case Ease::BackOut:
        return 1 - backIn(1 - progress, OVERSHOOT);
    case Ease::BackInOut:
        return inThenOut(progress, [](float t) { return backIn(t, IN_OUT_OVERSHOOT); });
    case Ease::ExponentialIn:
        return exponentialIn(progress);
    case Ease::ExponentialOut:
        return 1 - exponentialIn(1 - progress);
    case Ease::ExponentialInOut:
        return inThenOut(progress, exponentialIn);
    }
    return progress;
}

} // namespace quillomo
