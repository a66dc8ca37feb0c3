#pragma once

#include "platform/Geometry.h"

namespace quillomo {

struct Services;

/// The left ends of the band's pieces, from the middle of the screen's top edge.
namespace band {
inline constexpr Vec2 TARGET_CAPTION{-40, -35};
inline constexpr Vec2 SCORE_CAPTION{-40, -85};
inline constexpr Vec2 NEXT_CAPTION{-185, -40};
inline constexpr Vec2 LIMIT_BOX{-318, -55};
inline constexpr Vec2 LIMIT_CAPTION{-298, -72};
} // namespace band

/// The point at this offset from the middle of the screen's top edge.
[[nodiscard]] Vec2 fromTop(Services& services, Vec2 offset);

/// The point on the screen's middle line at this share of its height.
[[nodiscard]] Vec2 atHeight(Services& services, float share);

} // namespace quillomo
