#pragma once

#include "app/rules/field/Field.h"

#include <vector>

namespace quillomo {

class Dice;

/// A ball that a meteor of the winning sequence turns into a bomb.
struct MeteorTarget {
    Cell cell;
    BombType nBomb = BombType::Range;

    friend bool operator==(MeteorTarget, MeteorTarget) = default;
};

/// Picks a ball for each step left. A pick that carries a diamond or a reward box is lost.
[[nodiscard]] std::vector<MeteorTarget> chooseMeteorTargets(const Field& field, int stepsLeft, Dice& dice);

/// Whether the field has a bomb that sets off the final blast; same-colour bombs only join in.
[[nodiscard]] bool haveWinBombInScene(const Field& field);

} // namespace quillomo
