#pragma once

#include "app/rules/field/CellSet.h"
#include "app/rules/level/ScoreEvent.h"

#include <optional>

namespace quillomo {

class Dice;
class EliminationPass;
struct Field;
struct PassMaps;

/// Counts what a completed pass removes. In prop mode its colours earn no multi-colour bonus.
[[nodiscard]] ScoreEvent packEliminationData(const Field& field, const EliminationPass& pass,
                                             bool bUsePropsTime = false);

/// The ball that is to carry an earned bomb: a plain one that survives the pass and that no other bomb is
/// `waiting` for. A `fixed` cell replaces the draw, provided that there is something to draw from.
[[nodiscard]] std::optional<Cell> packRandomBombData(const Field& field, const PassMaps& maps,
                                                     const CellSet& waiting, std::optional<Cell> fixed,
                                                     Dice& dice);

} // namespace quillomo
