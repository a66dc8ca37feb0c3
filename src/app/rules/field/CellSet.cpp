/*
 * Keeps a set of cells as one 32-bit word for each column, with a bit for each height. Whole
 * columns can thus be joined, subtracted and counted at once, and firstFrom finds the members by
 * column and then by height.
 */
#include "app/rules/field/CellSet.h"

#include <bit>
#include <cstddef>

namespace quillomo {

CellSet::CellSet(std::initializer_list<Cell> cells) {
    for (const Cell cell : cells)
        insert(cell);
}

bool CellSet::insert(Cell cell) {
    // False both for a cell that is already in the set and for one that the set cannot hold, which
    // is dropped.
    if (!canHold(cell) || has(cell))
        return false;
    columns_[cell.nColumn - 1] |= bit(cell);
    return true;
}

// A cell that is absent or cannot be held changes nothing.
void CellSet::erase(Cell cell) {
    if (canHold(cell))
        columns_[cell.nColumn - 1] &= ~bit(cell);
}

int CellSet::count() const {
    int total = 0;
    for (const std::uint32_t column : columns_)
        total += std::popcount(column);
    return total;
}

std::vector<Cell> CellSet::toVector() const {
    std::vector<Cell> cells;
    for (const Cell cell : *this)
        cells.push_back(cell);
    return cells;
}

CellSet& CellSet::operator|=(const CellSet& other) {
    for (std::size_t i = 0; i < columns_.size(); ++i)
        columns_[i] |= other.columns_[i];
    return *this;
}

CellSet& CellSet::operator-=(const CellSet& other) {
    // Cells that only the other set has make no difference.
    for (std::size_t i = 0; i < columns_.size(); ++i)
        columns_[i] &= ~other.columns_[i];
    return *this;
}

Cell CellSet::firstFrom(Cell cell) const {
    for (; cell.nColumn <= WIDTH; cell = {cell.nColumn + 1, LOWEST}) {
        // The shift drops the heights below the cell, so the trailing zeros are the rows to climb:
        // a rest of binary 1000 means the cell three higher. The cell itself counts if it is in
        // the set, and later columns are read from LOWEST.
        const std::uint32_t rest = columns_[cell.nColumn - 1] >> (cell.nHeight - LOWEST);
        if (rest != 0)
            return cell.raised(std::countr_zero(rest));
    }
    return END;
}

} // namespace quillomo
