/*
 * Answers questions about the marks of a pass and works out when a cell's loss is played back.
 * Objects are looked up on the field, which still holds them, and combined with the marks to tell
 * what will go.
 */
#include "app/rules/elimination/PassMaps.h"

#include "app/rules/field/Field.h"
#include "app/rules/field/FieldGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quillomo {
namespace {

constexpr int FIRST_BEAM_STEP = 5;

} // namespace

void PassMaps::markStep(Cell cell, int step) {
    if (!tbEliPriority.has(cell))
        tbEliPriority.set(cell, step);
}

bool PassMaps::markBall(const Field& field, Cell cell) {
    if (!field.tbGroundBall.has(cell))
        return false;
    tbBallElimination.set(cell, field.tbGroundBall.at(cell));
    return true;
}

bool PassMaps::destroysObstacle(const Field& field, Cell cell) const {
    if (!tbBrokenObs.has(cell) || !field.tbObstacle.has(cell))
        return false;
    // A OneState hit destroys only an obstacle in its last state: with nState 2 it stays, with
    // nState 1 it goes.
    return tbBrokenObs.at(cell) == ObstacleHit::Destroy || field.tbObstacle.at(cell).nState <= 1;
}

bool PassMaps::removesMachine(const Field& field, Cell cell) const {
    return field.tbMachine.has(cell) &&
           (tbBallElimination.has(cell) || tbBombElimination.has(cell) || tbSuperBombElim.has(cell));
}

int rippleStep(Cell cell, Cell tippingPoint, int nMultiple) {
    const int columns = std::abs(cell.nColumn - tippingPoint.nColumn);
    const int heights = std::abs(cell.nHeight - tippingPoint.nHeight);
    // The tipping point itself has step 1. A cell two columns and one height away, at two steps a
    // ring, gets 1 + 2 * 2 = 5.
    return 1 + std::max(columns, heights) * nMultiple;
}

int beamStep(Cell cell, Cell origin, int pointsPerStep) {
    // The fraction of a step is dropped: 100 points at 30 a step give 3 + 5 = 8. The origin gets
    // step 5. The speed must be above zero.
    return static_cast<int>(countDisBetween2Pos(origin, cell) / pointsPerStep) + FIRST_BEAM_STEP;
}

double countDisBetween2Pos(Cell from, Cell to) {
    const int dx = (to.nColumn - from.nColumn) * X_DIS;
    const int dy = (to.nHeight - from.nHeight) * Y_DIS;
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace quillomo
