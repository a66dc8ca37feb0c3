#pragma once

#include "app/rules/level/ScoreEvent.h"
#include "playtest/Moves.h"

#include <vector>

namespace quillomo {

/// The careful player's choice: it tries each move on a copy of the field, and weighs what that removes and
/// what it leaves. `wanted` is what the target counters show; without any, it plays for points. It knows
/// neither the next group nor the rows under the floor.
[[nodiscard]] const Move& bestMove(const std::vector<Move>& moves, const Field& field,
                                   const ElementCounts& wanted);

} // namespace quillomo
