#pragma once

#include "app/rules/elimination/Blasts.h"
#include "app/rules/elimination/Gravity.h"

#include <vector>

namespace quillomo {

class Dice;

[[nodiscard]] Blast rangeItemBlast(Cell target, int propsBombBang);

/// Whether the cell holds a ball that no fuzzball covers.
[[nodiscard]] bool isSameColorItemTarget(const Field& field, Cell target);

/// The blast of the target's colour, and of so many others drawn from the field.
[[nodiscard]] Blast sameColorItemBlast(const Field& field, Cell target, int nExtraColorElimination,
                                       Dice& dice);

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
