/*
 * Builds the field that a play begins with, either from a level's stored codes or from dice. Both
 * ways resolve colours through the same `LevelColors`, so that one object fixes how the whole
 * start looks. All random choices come from the `Dice` passed in, which makes the order of the
 * draws part of the outcome.
 */
#include "app/rules/level/StartField.h"

#include "app/rules/level/CellCodes.h"
#include "app/rules/level/Draws.h"

#include <cstddef>

namespace quillomo {
namespace {

constexpr int EXTREME_START_ROWS = 5;
constexpr int MIDDLE_COLUMN = (WIDTH + 1) / 2;

} // namespace

InitialField layoutStartField(const LevelLayout& layout, const LevelColors& colors, int bombs, Dice& dice) {
    InitialField start;
    std::vector<Cell> plainBalls;
    for (const Cell cell : fieldCells(static_cast<int>(layout.startRows.size()))) {
        // Heights and columns count from 1, so the first stored row lies at height 1, on the
        // floor.
        const CellCodeRow& row = layout.startRows[static_cast<std::size_t>(cell.nHeight - 1)];
        const DecodedCell decoded = swap(row[static_cast<std::size_t>(cell.nColumn - 1)], colors);
        start.field.setContent(cell, decoded.content);
        start.monsterCentres.assign(cell, decoded.monster);
        if (decoded.isPlainBall())
            plainBalls.push_back(cell);
    }
    for (const CellCodeRow& row : layout.underFloorRows)
        start.underFloor.push_back(swap(row, colors));

    // An empty list ends the loop, so a field without plain balls gets no bombs, however many are
    // asked for.
    for (int placed = 0; placed < bombs && !plainBalls.empty(); ++placed) {
        const Cell cell = drawOut(plainBalls, dice);
        // The bounds are the numeric values of two enumerators; reordering `BombType` would change
        // which bombs can be drawn.
        const int type =
            dice.myRandomRange(static_cast<int>(BombType::Range), static_cast<int>(BombType::Column));
        start.field.tbBomb.set(cell, static_cast<BombType>(type));
    }
    return start;
}

InitialField extremeStartField(int colorRange, const LevelColors& colors, Dice& dice) {
    InitialField start;
    for (int column = 1; column <= MIDDLE_COLUMN; ++column) {
        for (int height = 1; height <= EXTREME_START_ROWS; ++height) {
            const auto color = colors.colorOfSlot(COLOR_SLOT_BASE + dice.myRandomRange(1, colorRange));
            start.field.tbGroundBall.assign({column, height}, color);
            // One draw colours both halves. With an odd width, the middle column is its own mirror
            // image: at 11 columns, 12 - 6 = 6.
            start.field.tbGroundBall.assign({WIDTH + 1 - column, height}, color);
        }
    }
    return start;
}

} // namespace quillomo
