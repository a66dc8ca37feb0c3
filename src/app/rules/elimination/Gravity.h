#pragma once

#include "app/rules/elimination/PassMaps.h"

#include <map>

namespace quillomo {

/// How many rows each thing drops. What stays has no entry.
struct FallPlan {
    /// By the cell that a ball, an obstacle or a machine leaves.
    FieldGrid<int> objectRows;
    /// By monster key.
    std::map<int, int> monsterRows;

    /// Whether an object drops; a monster that falls alone starts no chain pass.
    [[nodiscard]] bool ifHaveVacant() const { return !objectRows.empty(); }
};

/// What the pass before a fall-down changes about the balls that started it.
struct LooseBalls {
    /// They hold nothing up, and only the floor holds them.
    CellSet ignored;
    /// They drop straight down their columns, although a neighbour may hold them.
    CellSet settling;
};

/// The cells that a chain of occupied neighbours, in any direction, links to an occupied floor cell.
[[nodiscard]] CellSet findEarthingBall(const Field& field, const CellSet& ignored = {});

/// Whether a ball, an obstacle or a machine floats.
[[nodiscard]] bool isAnyObjectVacant(const Field& field);

/// Each floating thing comes to rest on the nearest held or settled thing below it in its own column.
[[nodiscard]] FallPlan installFreeFallData(const Field& field, const LooseBalls& loose = {});

/// Carries the fall out, and returns the balls that moved at their new cells.
BallGrid vacant2NewStopBall(Field& field, const FallPlan& fall);

} // namespace quillomo
