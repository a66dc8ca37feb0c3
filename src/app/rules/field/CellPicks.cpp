/*
 * Gathers the balls that an effect may pick and draws one of a list of cells.
 */
#include "app/rules/field/CellPicks.h"

#include "app/rules/field/Field.h"
#include "app/rules/level/Draws.h"

namespace quillomo {

CellSet plainBalls(const Field& field) {
    CellSet cells;
    for (const auto& [cell, ball] : field.tbGroundBall) {
        // Compares the whole content of the cell with a lone ball, so anything else in it rules
        // the ball out.
        if (cell.nHeight <= DEADLINE && field.contentAt(cell) == CellContent{.ball = ball})
            cells.insert(cell);
    }
    return cells;
}

std::optional<Cell> pickOne(const std::vector<Cell>& candidates, Dice& dice) {
    if (candidates.empty())
        return std::nullopt;
    return drawFrom(candidates, dice);
}

} // namespace quillomo
