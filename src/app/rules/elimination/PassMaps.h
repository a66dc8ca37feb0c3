#pragma once

#include "app/rules/field/Element.h"
#include "app/rules/field/FieldGrid.h"

namespace quillomo {

struct Field;

/// Balls by their cells: a colour or the rainbow ball.
using BallGrid = FieldGrid<ElementId>;

enum class ObstacleHit { OneState, Destroy };

/// What one elimination pass has marked. The field keeps every marked object until the commit.
struct PassMaps {
    /// Every ball that vanishes, by a match or a blast.
    BallGrid tbBallElimination;
    /// The matched balls, those that their ice then shelters included.
    BallGrid tbNormalEliBall;
    /// The step of the playback, from 1, at which a cell loses what it loses.
    FieldGrid<int> tbEliPriority;
    FieldGrid<ObstacleHit> tbBrokenObs;
    /// The cells that a blast reached.
    CellSet tbExplosionSite;
    /// The kind of blast that a ball's bomb or a machine gave off at a cell.
    FieldGrid<BombType> tbBombElimination;
    /// The cells in which ice does not shelter its ball.
    CellSet tbPropsElimBall;
    /// The cells that an aerolite swept, which lose a machine of any kind.
    CellSet tbSuperBombElim;
    /// The balls that a lightning machine took.
    CellSet tbLightningElim;
    /// The balls that a pet's same-colour blast took.
    CellSet petSameColor;

    /// Gives the cell its step unless it has one: the first writer wins, even over an earlier step.
    void markStep(Cell cell, int step);
    /// Marks the ball in the cell, if there is one, and says whether there is.
    bool markBall(const Field& field, Cell cell);

    [[nodiscard]] bool checkAnyEli() const { return !tbBallElimination.empty(); }
    [[nodiscard]] bool destroysObstacle(const Field& field, Cell cell) const;
    [[nodiscard]] bool removesMachine(const Field& field, Cell cell) const;
};

/// The step of a cell in a ripple that takes `nMultiple` steps a ring. The rings are squares of column and
/// height numbers, not hexagons.
[[nodiscard]] int rippleStep(Cell cell, Cell tippingPoint, int nMultiple = 1);

/// The step of a cell that a same-colour beam reaches at the given speed.
[[nodiscard]] int beamStep(Cell cell, Cell origin, int pointsPerStep);

/// The distance in points, with no regard to the drop of odd columns.
[[nodiscard]] double countDisBetween2Pos(Cell from, Cell to);

} // namespace quillomo
