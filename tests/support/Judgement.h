#pragma once

#include "app/rules/level/ScoreEvent.h"
#include "support/Moves.h"

#include <cstddef>
#include <vector>

namespace quillomo {

/// Tries each move on a copy of the field, weighs what it removes and what it leaves, and answers the `count`
/// best, the very best first. It answers fewer rather than one that gives away a win or goes over the line.
/// `wanted` is what the target counters show; without any, points count. Like a player at a glance, it knows
/// neither the next group nor the rows under the floor.
[[nodiscard]] std::vector<Move> bestMoves(const std::vector<Move>& moves, const Field& field,
                                          const ElementCounts& wanted, std::size_t count);

} // namespace quillomo
