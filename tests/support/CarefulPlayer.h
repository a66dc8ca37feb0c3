#pragma once

#include "app/rules/level/ScoreEvent.h"

namespace quillomo {

class FallingGroup;
class PlayDriver;
struct Field;

/// Where a group goes: it is turned first, and then its centre is brought to the column.
struct Placement {
    int column = 0;
    int turns = 0;
};

/// Tries every turn and column on a copy of the field, and takes the one that does most for the targets that
/// are left, or for the score, while it keeps the field low. It sees only what a player sees.
[[nodiscard]] Placement choosePlacement(const Field& field, const FallingGroup& group,
                                        const ElementCounts& wanted);

/// Places the group that is in the air in that way.
void placeCarefully(PlayDriver& driver);

} // namespace quillomo
