#include "app/rules/field/TouchSteering.h"

#include <algorithm>
#include <cmath>

namespace quillomo {
namespace {

/// The mean step of a swipe, in points an event, below which it is a fast drop.
constexpr double SMOOTH_BASE = -15;
/// A single step further down than this is no longer a tap.
constexpr double TAP_SLACK = -10;
/// The distance from the anchor beyond which a drag can count as sideways.
constexpr double SIDEWAYS_SLACK = 32;

} // namespace

void TouchSteering::begin(FieldPoint touch) {
    *this = {};
    anchorX_ = touch.x;
    previous_ = touch;
    isTap_ = true;
}

double TouchSteering::move(FieldPoint touch, const Shift& shift) {
    const double dx = touch.x - anchorX_;
    const double dy = touch.y - previous_.y;
    const int columns = static_cast<int>(dx / X_DIS);
    const double push = std::min(dy, 0.0);
    previous_.y = touch.y;
    if (columns != 0)
        isTap_ = false;

    if (std::abs(touch.x - previous_.x) > std::abs(push) && std::abs(dx) > SIDEWAYS_SLACK) {
        if (shift(columns))
            anchorX_ += columns * X_DIS;
        else
            previous_.x = touch.x;
        return 0;
    }

    previous_.x = touch.x;
    verticalSum_ += dy;
    ++verticalCount_;
    if (dy < TAP_SLACK)
        isTap_ = false;
    return push;
}

TouchSteering::Release TouchSteering::release() const {
    if (isSwiping())
        return Release::FastDrop;
    return isTap_ ? Release::Turn : Release::Nothing;
}

bool TouchSteering::isSwiping() const {
    return verticalCount_ > 0 && verticalSum_ / verticalCount_ < SMOOTH_BASE;
}

} // namespace quillomo
