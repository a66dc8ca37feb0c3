#pragma once

#include "app/rules/field/Cell.h"
#include "app/rules/field/Element.h"

#include <optional>
#include <vector>

namespace quillomo {

class Dice;
struct Field;

/// Counts a turn off the cool-downs of the mushrooms or the snails, and returns the keys of those that act.
[[nodiscard]] std::vector<int> listSpitters(Field& field, ElementId kind);

/// The same for the long-mouths, which rest only after a swallow. `WoniuAttck` says that one of them has
/// swallowed since one of them last rested.
[[nodiscard]] std::vector<int> listLongMouths(Field& field, bool& WoniuAttck);

/// A free cell below the dead line that lies on the floor or on top of something.
[[nodiscard]] std::optional<Cell> getRandomSpitBallSpace(const Field& field, Dice& dice);
/// A plain ball.
[[nodiscard]] std::optional<Cell> getRandomSpitIceSpace(const Field& field, Dice& dice);
/// Up to so many bombs.
[[nodiscard]] std::vector<Cell> getRandomSwallowBombSpace(const Field& field, int nAppetite, Dice& dice);

struct FuzzballJump {
    Cell from;
    Cell to;

    friend bool operator==(FuzzballJump, FuzzballJump) = default;
};

/// Each fuzzball in turn picks an uncovered ball beside it that no other has picked.
[[nodiscard]] std::vector<FuzzballJump> planFuzzballJumps(const Field& field, Dice& dice);

} // namespace quillomo
