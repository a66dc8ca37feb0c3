/*
 * Decides how many rows may rise and carries out the rise of a single row. rowsToRaise weighs the
 * rows wanted against the room under the dead line; groundObjectRaise checks no room itself, so a
 * caller has to ask first and call it once for each row.
 */
#include "app/rules/elimination/RaisePlan.h"

#include <algorithm>
#include <cstddef>

namespace quillomo {
namespace {

constexpr int RAISE_ROOM_OF_EMPTY_FIELD = 100;

} // namespace

bool isHaveObjectOverDeadline(const Field& field) {
    for (int column = 1; column <= WIDTH; ++column) {
        if (field.getHeight_TopLimit(column, HEIGHT) > topSafeHeight(column))
            return true;
    }
    return false;
}

int getElementSum(const Field& field) {
    // A ball under an obstacle shares its cell and counts once.
    return static_cast<int>(std::ranges::count_if(fieldCells(DEADLINE), [&field](Cell cell) {
        return field.tbGroundBall.has(cell) || field.tbObstacle.has(cell);
    }));
}

int getMaxRaiseAmount(const Field& field) {
    int room = RAISE_ROOM_OF_EMPTY_FIELD;
    for (int column = 1; column <= WIDTH; ++column) {
        const int line = topSafeHeight(column);
        // The fullest column decides: in an odd column with its top at 8 there is room for 11 - 8
        // = 3 rows. A column without a top sets no limit.
        if (const int top = field.getHeight_TopLimit(column, line); top > 0)
            room = std::min(room, line - top);
    }
    return room;
}

int rowsToRaise(const Field& field, const std::map<int, int>& tbRaiseAmount, bool isStepDue) {
    if (isHaveObjectOverDeadline(field))
        return 0;
    int rows = isStepDue ? 1 : 0;
    const int elements = getElementSum(field);
    for (const auto& [threshold, wanted] : tbRaiseAmount) {
        // The largest wish wins and wishes do not add up. With {10: 3, 20: 1}, 15 elements want
        // one row and 8 want three; exactly 10 elements still want one.
        if (elements < threshold)
            rows = std::max(rows, wanted);
    }
    return std::min(rows, getMaxRaiseAmount(field));
}

void groundObjectRaise(Field& field, const FieldRow& row) {
    for (int column = 1; column <= WIDTH; ++column) {
        // Goes from the top down, so that each cell is copied upwards before its own content is
        // replaced. The old content of the top height is overwritten.
        for (Cell cell{column, HEIGHT - 1}; cell.nHeight >= 1; --cell.nHeight)
            field.setContent(cell.raised(1), field.contentAt(cell));
        field.setContent({column, 1}, row[static_cast<std::size_t>(column - 1)]);
    }
    for (auto& [key, monster] : field.tbMonsterList)
        monster.raise(1);
    // Has to follow the loop, once every monster has its new position.
    field.synchronizeMonsterGrid();
}

} // namespace quillomo
