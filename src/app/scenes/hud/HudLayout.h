#pragma once

#include "platform/Geometry.h"

#include <string>

namespace quillomo {

class BitmapLabel;
class Node;
struct Services;

/// The left ends of the band's pieces, from the middle of the screen's top edge.
namespace band {
inline constexpr Vec2 TARGET_CAPTION{-40, -35};
inline constexpr Vec2 SCORE_CAPTION{-40, -85};
inline constexpr Vec2 NEXT_CAPTION{-185, -40};
inline constexpr Vec2 LIMIT_BOX{-318, -55};
inline constexpr Vec2 LIMIT_CAPTION{-298, -72};
inline constexpr float LIMIT_SCALE = 1.3F;
} // namespace band

/// The point at this offset from the middle of the screen's top edge.
[[nodiscard]] Vec2 fromTop(Services& services, Vec2 offset);

/// The point on the screen's middle line at this share of its height.
[[nodiscard]] Vec2 atHeight(Services& services, float share);

// The pieces of the band that the tutorial draws again over its dim layer. `parent` lies at the screen's
// origin.

void addBandCaption(Services& services, Node& parent, std::string text, Vec2 offset);
/// The empty place of the target score, which `showTargetDigits` fills.
Node& addTargetDigits(Services& services, Node& parent);
void showTargetDigits(Services& services, Node& digits, int score);
/// The box of the steps or seconds that are left. Returns its number.
BitmapLabel& addLimitCounter(Services& services, Node& parent, std::string caption);

} // namespace quillomo
