/*
 * Picks the balls that the winning sequence turns into bombs and tells whether a bomb already on
 * the field starts the final blast. Both functions read the field without changing it, so the
 * caller has to place the chosen bombs.
 */
#include "app/rules/field/WinBombs.h"

#include "app/rules/Dice.h"

#include <algorithm>

namespace quillomo {

std::vector<MeteorTarget> chooseMeteorTargets(const Field& field, int stepsLeft, Dice& dice) {
    std::vector<Cell> candidates;
    for (const Cell cell : field.tbGroundBall.cells()) {
        if (cell.nHeight <= DEADLINE && !field.tbObstacle.has(cell) && !field.tbBomb.has(cell))
            candidates.push_back(cell);
    }
    // The number of picks is bounded by the steps left and by the candidates, and zero or less
    // ends here, before any die is rolled.
    const int available = static_cast<int>(candidates.size());
    const int wanted = std::min(stepsLeft, available);
    if (wanted <= 0)
        return {};

    std::vector<MeteorTarget> targets;
    for (const int pick : dice.myRandomRangeN(1, available, wanted)) {
        const Cell cell = candidates[pick - 1];
        // The bomb is rolled before the diamond and reward check, so a lost pick uses up a roll
        // too and the list can be shorter than the steps left.
        const auto bomb = static_cast<BombType>(dice.myRandomRange(1, 3));
        if (!field.tbDiamond.has(cell) && !field.tbReward.has(cell))
            targets.push_back({cell, bomb});
    }
    return targets;
}

bool haveWinBombInScene(const Field& field) {
    for (const auto& [cell, bomb] : field.tbBomb) {
        if (bomb != BombType::SameColor)
            return true;
    }
    return false;
}

} // namespace quillomo
