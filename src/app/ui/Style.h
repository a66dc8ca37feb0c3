#pragma once

#include "platform/Geometry.h"

// What all screens share: the depths of overlays, the sounds of the controls and the colours of text.

namespace quillomo {

namespace depths {
inline constexpr int REWARD = 9998;
inline constexpr int DIALOG = 9999;
inline constexpr int MESSAGE = 10000;
} // namespace depths

namespace sounds {
inline constexpr int SILENT = 0;
inline constexpr int CLICK = 2001;
inline constexpr int BUY = 2002;
inline constexpr int DIAMOND = 2003;
inline constexpr int COIN = 2004;
inline constexpr int STAMINA = 2005;
inline constexpr int WINDOW = 2006;
} // namespace sounds

namespace colors {
/// Body text on paper.
inline constexpr Color INK = Color::hex(0x7c3a12);
inline constexpr Color DARK_RED{124, 34, 0};
inline constexpr Color GOLD{251, 241, 13};
inline constexpr Color CREAM{255, 247, 223};

// Outlines of white text: on paper, on green buttons and on orange ones.
inline constexpr Color BROWN_LINE = Color::hex(0x7a3d16);
inline constexpr Color GREEN_LINE = Color::hex(0x35751d);
inline constexpr Color ORANGE_LINE = Color::hex(0xce522b);
} // namespace colors

/// The alpha of the black layer behind a window.
inline constexpr int DIM_ALPHA = 150;

} // namespace quillomo
