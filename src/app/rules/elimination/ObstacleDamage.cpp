/*
 * Turns the marked balls of a pass into hits on obstacles, written to the pass maps while the
 * field stays as it is. The three steps build on each other: the hits on covers come first,
 * because they can take a ball off the marked ones, then the hits on neighbours of the balls still
 * marked, and last the birds, which are judged by what the first two leave standing.
 */
#include "app/rules/elimination/ObstacleDamage.h"

#include "app/rules/elimination/PassMaps.h"
#include "app/rules/field/Field.h"
#include "base/Log.h"

#include <algorithm>

namespace quillomo {
namespace {

/// A machine counts even when it goes off in this pass.
bool keepsBirdTrapped(const Field& field, const PassMaps& maps, Cell cell) {
    // Birds do not hold each other, so a group of birds with nothing else around it comes free
    // together, in whatever order its cells are walked.
    const bool obstacleStays = field.tbObstacle.has(cell) && !field.hasObstacle(cell, ElementId::Bird) &&
                               !maps.destroysObstacle(field, cell);
    const bool ballStays = field.tbGroundBall.has(cell) && !maps.tbBallElimination.has(cell);
    return obstacleStays || ballStays || field.tbMachine.has(cell) || field.tbMonsterGrid.has(cell);
}

} // namespace

void addCenter2BrokenObs(const Field& field, PassMaps& maps) {
    for (const auto& [cell, obstacle] : field.tbObstacle) {
        if (!maps.tbBallElimination.has(cell))
            continue;
        if (!canCoverBall(obstacle.nId)) {
            logDebug("重叠的障碍{}", toNumber(obstacle.nId));
            logDebug("重叠的球{}", toNumber(maps.tbBallElimination.at(cell)));
            logError("冰块、毛毛球之外的障碍物不能与球重叠 {} {}", cell.nColumn, cell.nHeight);
        }
        if (!isHitByOwnBall(obstacle.nId))
            continue;
        // The cover takes the hit for its ball, which then no longer harms its neighbours either.
        // In a cell of tbPropsElimBall the ball stays marked and goes too.
        if (!maps.tbPropsElimBall.has(cell))
            maps.tbBallElimination.erase(cell);
        maps.tbBrokenObs.set(cell, ObstacleHit::Destroy);
        maps.markStep(cell, 1);
    }
}

void addAround2BrokenObs(const Field& field, PassMaps& maps) {
    for (const Cell ball : maps.tbBallElimination.cells()) {
        for (const Cell cell : Neighbours(ball)) {
            const auto obstacle = field.tbObstacle.get(cell);
            // An obstacle that already has a hit is left alone, so two marked balls beside it cost
            // it one state, and a Destroy from the cover step is not weakened.
            if (!obstacle || !isHitByNeighbour(obstacle->nId) || maps.tbBrokenObs.has(cell))
                continue;
            maps.tbBrokenObs.set(cell, ObstacleHit::OneState);
            // The hit has to be in tbBrokenObs before this question, which reads it. An obstacle
            // that only loses a state gets no step; a destroyed one goes with the ball that hit
            // it.
            if (maps.destroysObstacle(field, cell))
                maps.markStep(cell, maps.tbEliPriority.get(ball).value_or(1));
        }
    }
}

void addBird2BrokenObsByAround(const Field& field, PassMaps& maps) {
    const auto keepsTrapped = [&](Cell cell) { return keepsBirdTrapped(field, maps, cell); };
    for (const auto& [cell, obstacle] : field.tbObstacle) {
        if (obstacle.nId == ElementId::Bird && std::ranges::none_of(Neighbours(cell), keepsTrapped))
            maps.tbBrokenObs.set(cell, ObstacleHit::Destroy);
    }
}

} // namespace quillomo
