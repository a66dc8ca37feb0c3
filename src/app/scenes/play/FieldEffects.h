#pragma once

#include "app/rules/field/Cell.h"
#include "platform/Geometry.h"
#include "platform/scene/Task.h"

namespace quillomo {

class Node;
struct PlayContext;

/// Plays an effect once on the effect layer, and then calls `ended`.
Node& playFieldEffect(PlayContext& play, int id, Vec2 position, Callback ended = nullptr);

/// Lets "+" and the points rise from the cell.
void playElimiScore(PlayContext& play, Cell cell, int score);

/// The explosion of the range bomb item.
void playEffectProps1(PlayContext& play, Cell cell);

} // namespace quillomo
