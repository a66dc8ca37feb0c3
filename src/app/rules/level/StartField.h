#pragma once

#include "app/rules/level/LevelRecords.h"

namespace quillomo {

class Dice;
struct LevelColors;
struct LevelLayout;

/// A numbered level's layout in the colours of this play, with a random bomb on `bombs` of its plain balls.
[[nodiscard]] InitialField layoutStartField(const LevelLayout& layout, const LevelColors& colors, int bombs,
                                            Dice& dice);

/// Five random rows in `colorRange` colours, mirrored about the middle column.
[[nodiscard]] InitialField extremeStartField(int colorRange, const LevelColors& colors, Dice& dice);

} // namespace quillomo
