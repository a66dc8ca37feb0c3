/*
 * Does the geometry of the hexagonal lattice: neighbours, distances and lists of cells. The drop
 * of odd columns is handled by parity, in halfRows for distances and in the constructor for
 * neighbours.
 */
#include "app/rules/field/Cell.h"

#include <algorithm>
#include <cstdlib>

namespace quillomo {
namespace {

/// The cell's altitude in half rows.
int halfRows(Cell cell) {
    // Doubled to stay in whole numbers: column 4, height 5 gives 10, and column 3, height 5, half
    // a cell lower, gives 9.
    return 2 * cell.nHeight - (isOdd(cell.nColumn) ? 1 : 0);
}

} // namespace

Neighbours::Neighbours(Cell centre) {
    const auto [column, height] = centre;
    // Column 3, height 5 touches heights 4 and 5 of the columns beside it; column 4, height 5
    // touches heights 5 and 6.
    const int lowerSide = isOdd(column) ? height - 1 : height;
    for (const Cell cell :
         {Cell{column - 1, lowerSide}, Cell{column - 1, lowerSide + 1}, Cell{column, height - 1},
          Cell{column, height + 1}, Cell{column + 1, lowerSide}, Cell{column + 1, lowerSide + 1}}) {
        if (cell.isInField())
            cells_[count_++] = cell;
    }
}

int hexDistance(Cell from, Cell to) {
    const int across = std::abs(from.nColumn - to.nColumn);
    const int up = std::abs(halfRows(from) - halfRows(to));
    // Each step sideways also climbs or drops one half row, and a step within a column covers two.
    // From column 1, height 1 to column 3, height 5: across 2, up 8, so 2 + (8 - 2) / 2 = 5.
    return across + std::max(0, (up - across) / 2);
}

std::vector<Cell> getAroundPos(Cell centre, int rings) {
    std::vector<Cell> cells;
    for (int column = centre.nColumn - rings; column <= centre.nColumn + rings; ++column) {
        // A step changes the height number by at most one, so this square holds every cell in
        // reach; hexDistance then cuts off its corners.
        for (int height = centre.nHeight - rings; height <= centre.nHeight + rings; ++height) {
            const Cell cell{column, height};
            if (cell.isInField() && hexDistance(centre, cell) <= rings && (cell != centre || rings >= 2))
                cells.push_back(cell);
        }
    }
    return cells;
}

std::vector<Cell> fieldCells(int topHeight) {
    std::vector<Cell> cells;
    for (int column = 1; column <= WIDTH; ++column) {
        for (int height = 1; height <= topHeight; ++height)
            cells.push_back({column, height});
    }
    return cells;
}

} // namespace quillomo
