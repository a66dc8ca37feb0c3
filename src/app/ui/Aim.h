#pragma once

#include "platform/Geometry.h"

#include <cmath>
#include <numbers>

namespace quillomo {

/// The clockwise turn, in degrees, that makes a picture drawn pointing down point from `posSrc` to `posDest`.
[[nodiscard]] inline float PointSwapRotate(Vec2 posDest, Vec2 posSrc) {
    return std::atan2(posSrc.x - posDest.x, posSrc.y - posDest.y) * 180 / std::numbers::pi_v<float>;
}

} // namespace quillomo
