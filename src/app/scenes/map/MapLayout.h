#pragma once

#include "platform/Geometry.h"

namespace quillomo {

struct MapEntryParams;

namespace mapDepths {
inline constexpr int DRAG_LAYER = 8;
inline constexpr int LEVEL_LAYER = 9;
inline constexpr int STATUS_LAYER = 10;
inline constexpr int DIALOG = 10;
inline constexpr int TOP_DIALOG = 100;

// On the level layer.
inline constexpr int SUMMIT_CLOUD = 2;
inline constexpr int SUMMIT_SIGN = 5;
inline constexpr int LEVEL_BUTTON = 10;
inline constexpr int CLOUD_BANK = 11;
inline constexpr int GATE_LOCK = 13;
inline constexpr int GATE_BUBBLE = 15;
} // namespace mapDepths

/// The centre of a level's button on the level layer.
[[nodiscard]] Vec2 LevelBt(int level, float screenWidth); // NOLINT(readability-identifier-naming)

/// How far the level layer can move down; its scroll position runs from 0 to minus this.
[[nodiscard]] float scrollRange(int levelCount);

/// The level round which the buttons are built first.
[[nodiscard]] int focusLevel(const MapEntryParams& entry, int firstOpen);

/// The scroll position that puts the focus level at this share of the screen's height, unless the level is
/// near the foot of the map.
[[nodiscard]] float firstScrollPosition(const MapEntryParams& entry, int firstOpen, float focusHeight);

} // namespace quillomo
