/*
 * Sums up a finished pass for scoring and chooses the ball for an earned bomb. The counts look up
 * diamonds, balls and obstacles on the field, so they have to be taken before the pass is
 * committed.
 */
#include "app/rules/elimination/PassCounts.h"

#include "app/rules/elimination/EliminationPass.h"
#include "app/rules/field/CellPicks.h"
#include "app/rules/field/Field.h"

#include <algorithm>

namespace quillomo {

ScoreEvent packEliminationData(const Field& field, const EliminationPass& pass, bool bUsePropsTime) {
    const PassMaps& maps = pass.maps();
    ScoreEvent event{.bProduceBomb = pass.bProduceBombByEli()};
    PassScore& score = event.tbScore;

    for (const auto& [cell, ball] : maps.tbBallElimination) {
        ++event.tbEliminate[ball];
        if (field.tbDiamond.has(cell))
            ++score.tbReward.nDiamond;
    }
    for (const auto& [cell, ball] : maps.tbNormalEliBall) {
        ++score.nGeneral;
        ++score.tbNormalElimBall[ball];
    }
    // Matched balls are already in nGeneral, so a ball that is both matched and inside a blast is
    // not counted twice.
    for (const Cell cell : maps.tbExplosionSite) {
        if (field.tbGroundBall.has(cell) && !maps.tbNormalEliBall.has(cell))
            ++score.nSpecial;
    }
    for (const Cell cell : maps.tbBrokenObs.cells()) {
        // A hit that leaves the obstacle with a state to lose counts for nothing.
        if (maps.destroysObstacle(field, cell)) {
            ++score.tbReward.nObs;
            ++event.tbEliminate[field.tbObstacle.at(cell).nId];
        }
    }
    if (!bUsePropsTime) {
        // The number of different colours matched, not of balls: five balls of one colour and
        // three of another give 2.
        score.tbReward.nMulti = static_cast<int>(std::ranges::count_if(
            BALL_COLORS, [&score](ElementId color) { return score.tbNormalElimBall.contains(color); }));
    }
    return event;
}

std::optional<Cell> packRandomBombData(const Field& field, const PassMaps& maps, const CellSet& waiting,
                                       std::optional<Cell> fixed, Dice& dice) {
    CellSet candidates = plainBalls(field);
    candidates -= maps.tbBallElimination.cells();
    candidates -= waiting;
    // The draw takes place even when a fixed cell will replace it, so both cases use the dice
    // alike. Without candidates the result is empty, fixed cell or not.
    const std::optional<Cell> drawn = pickOne(candidates.toVector(), dice);
    return drawn && fixed ? fixed : drawn;
}

} // namespace quillomo
