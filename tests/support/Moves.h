#pragma once

#include "app/rules/field/Field.h"

#include <vector>

namespace quillomo {

class FallingGroup;

/// A way to steer a group: so many turns, then a shift of its centre to the column.
struct Move {
    int turns = 0;
    int column = 0;
    /// Where the balls then land.
    FieldGrid<ElementId> landing;
};

/// A move for each different landing that the group can reach from where it is. There is always one.
[[nodiscard]] std::vector<Move> possibleMoves(FallingGroup group, const Field& field);

} // namespace quillomo
