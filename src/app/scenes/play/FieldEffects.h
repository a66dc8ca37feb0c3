#pragma once

#include "app/rules/field/Cell.h"
#include "platform/Geometry.h"

namespace quillomo {

struct PlayContext;

/// Lets "+" and the points rise from the cell.
void playElimiScore(PlayContext& play, Cell cell, int score);

/// The explosion of the range bomb item.
void playEffectProps1(PlayContext& play, Cell cell);

} // namespace quillomo
