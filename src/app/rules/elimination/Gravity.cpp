/*
 * Finds what has lost its hold, works out how far it drops and carries the drop out.
 * findEarthingBall spreads from the floor through occupied neighbours, and whatever it does not
 * reach floats. installFreeFallData then settles the floating things row by row from the bottom,
 * adding each resting place to the supports for those above. It leaves the field alone;
 * vacant2NewStopBall applies the plan, which must have been made for the field as it still stands.
 */
#include "app/rules/elimination/Gravity.h"

#include "app/rules/field/Field.h"

#include <algorithm>
#include <vector>

namespace quillomo {
namespace {

/// The empty rows between a cell and the highest support below it, or the floor.
int gapBelow(const CellSet& supports, Cell cell) {
    // From height 5 with the highest support at height 2, the gap grows to 2 and the cell comes to
    // rest at height 3. With no support it grows to 4, which leads to the floor row, height 1.
    int gap = 0;
    while (cell.nHeight - gap > 1 && !supports.has(cell.raised(-gap - 1)))
        ++gap;
    return gap;
}

/// A monster's feet are its lowest cell in each column that it covers.
bool isMonsterFoot(const Field& field, int key, Cell cell) {
    return field.tbMonsterGrid.get(cell) == key && field.tbMonsterGrid.get(cell.raised(-1)) != key;
}

/// Rows settle from the floor up, so a monster's fall is known once its last foot has been reached.
std::map<int, Cell> lastFeetOfFloatingMonsters(const Field& field, const CellSet& held) {
    std::map<int, Cell> lastFeet;
    for (const auto& [cell, key] : field.tbMonsterGrid) {
        // The highest foot is kept, because the rows beneath it must have settled before its gap
        // can be measured.
        if (!held.has(cell) && isMonsterFoot(field, key, cell) && cell.nHeight >= lastFeet[key].nHeight)
            lastFeet[key] = cell;
    }
    return lastFeet;
}

int settleMonster(const Field& field, int key, CellSet& supports) {
    const std::vector<Cell>& cells = field.tbMonsterList.at(key).tbGrids;
    int rows = HEIGHT;
    for (const Cell cell : cells) {
        // The foot with the smallest gap stops the whole body: feet with gaps of 3 and 1 let the
        // monster drop one row.
        if (isMonsterFoot(field, key, cell))
            rows = std::min(rows, gapBelow(supports, cell));
    }
    // The body supports later objects from its new place, even when it has not moved.
    for (const Cell cell : cells)
        supports.insert(cell.raised(-rows));
    return rows;
}

} // namespace

CellSet findEarthingBall(const Field& field, const CellSet& ignored) {
    CellSet unreached = field.objectCells();
    unreached |= field.tbMonsterGrid.cells();
    CellSet held;
    std::vector<Cell> front;
    const auto reach = [&](Cell cell) {
        // Erasing a reached cell from unreached means that it is queued once, so the search ends.
        if (!unreached.has(cell))
            return;
        unreached.erase(cell);
        held.insert(cell);
        front.push_back(cell);
    };

    for (int column = 1; column <= WIDTH; ++column)
        reach({column, 1});
    // Ignored cells are taken out after the floor row has been read, so one that lies on the floor
    // is still held, while one higher up can no longer be reached.
    unreached -= ignored;
    while (!front.empty()) {
        const Cell cell = front.back();
        front.pop_back();
        for (const Cell neighbour : Neighbours(cell))
            reach(neighbour);
    }
    return held;
}

bool isAnyObjectVacant(const Field& field) {
    CellSet floating = field.objectCells();
    floating -= findEarthingBall(field);
    // Floating cells outside the field do not count.
    return std::ranges::any_of(floating.toVector(), &Cell::isInField);
}

FallPlan installFreeFallData(const Field& field, const LooseBalls& loose) {
    CellSet tbStubborn = findEarthingBall(field, loose.ignored);
    // Worked out before the settling balls leave the held set, so a monster that is linked to the
    // floor through them does not fall.
    const std::map<int, Cell> lastFeet = lastFeetOfFloatingMonsters(field, tbStubborn);
    tbStubborn -= loose.settling;
    CellSet floating = field.objectCells();
    floating -= tbStubborn;

    FallPlan fall;
    for (int height = 1; height <= HEIGHT; ++height) {
        for (Cell cell{1, height}; cell.nColumn <= WIDTH; ++cell.nColumn) {
            if (!floating.has(cell))
                continue;
            const int rows = gapBelow(tbStubborn, cell);
            // With a support at height 1 and balls at 4 and 5, the first rests at 2 and becomes a
            // support, so the second rests at 3. Both drop two rows.
            tbStubborn.insert(cell.raised(-rows));
            if (rows > 0)
                fall.objectRows.set(cell, rows);
        }
        // Monsters follow the objects of the same row, which may already lie under their feet.
        for (const auto& [key, lastFoot] : lastFeet) {
            if (lastFoot.nHeight != height)
                continue;
            if (const int rows = settleMonster(field, key, tbStubborn); rows > 0)
                fall.monsterRows[key] = rows;
        }
    }
    return fall;
}

BallGrid vacant2NewStopBall(Field& field, const FallPlan& fall) {
    BallGrid moved;
    // Each column is walked upwards, so an object never lands on one that has yet to leave.
    for (const auto& [cell, rows] : fall.objectRows) {
        const CellContent content = field.takeContent(cell);
        field.setContent(cell.raised(-rows), content);
        moved.assign(cell.raised(-rows), content.ball);
    }
    for (const auto& [key, rows] : fall.monsterRows) {
        // A monster may have left the list since the plan was made.
        if (field.tbMonsterList.contains(key))
            field.tbMonsterList.at(key).raise(-rows);
    }
    // The grid is derived from the monster list, so it is rebuilt once all of them have moved.
    field.synchronizeMonsterGrid();
    return moved;
}

} // namespace quillomo
