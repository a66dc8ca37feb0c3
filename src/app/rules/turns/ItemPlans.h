#pragma once

#include "app/rules/elimination/Blasts.h"
#include "app/rules/elimination/Gravity.h"

#include <optional>
#include <vector>

namespace quillomo {

class Dice;

/// The blast of the range bomb item, unless it is aimed at an empty cell.
[[nodiscard]] std::optional<Blast> rangeItemBlast(const Field& field, Cell target, int propsBombBang);

/// The blast of the same-colour item, unless it is aimed at no ball or at one under a fuzzball.
[[nodiscard]] std::optional<Blast> sameColorItemBlast(const Field& field, Cell target,
                                                      int nExtraColorElimination, Dice& dice);

/// The blast of the lowest rows.
[[nodiscard]] Blast hummingbirdBlast(const Field& field, int rows);

/// The cells in which the rainbow ball item can be put.
[[nodiscard]] CellSet rainbowTargets(const Field& field);

/// How the adsorption item packs each column down onto the floor or a monster.
[[nodiscard]] FallPlan adsorptionFall(const Field& field);

/// Up to so many of the field's colours, the rainbow among them, each with its first cell for a centre.
[[nodiscard]] std::vector<BlastColor> getRandomGroundBallColor(const Field& field, int nColorAmount,
                                                               Dice& dice);

} // namespace quillomo
