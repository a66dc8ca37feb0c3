#pragma once

#include "app/rules/elimination/Blasts.h"
#include "app/rules/elimination/PassMaps.h"
#include "app/rules/level/ScoreEvent.h"

#include <vector>

namespace quillomo {

/// What a move came to once the field was at rest again.
struct Resolution {
    /// The report of each pass, the move's own first.
    std::vector<ScoreEvent> passes;
    /// All that left the field: balls by colour, their diamonds and boxes, obstacles, and monsters by kind.
    ElementCounts removed;
    /// The hit points that the monsters lost.
    int monsterHarm = 0;
};

/// Lands the balls and runs every pass that follows, at once and with no chance in it: the bombs that the
/// matches earn are not placed. To try a move, pass a copy of the field and `FallingGroup::landingBalls`.
Resolution resolveLanding(Field& field, const BallGrid& landed);

/// The same for the blast of an item, a pet skill or a super bomb.
Resolution resolveBlast(Field& field, const Blast& blast);

} // namespace quillomo
