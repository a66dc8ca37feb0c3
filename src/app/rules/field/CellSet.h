#pragma once

#include "app/rules/field/Cell.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace quillomo {

/// A set of cells, walked in ascending order. It has room for the rows that rise from below the floor
/// and for a group that lands above the top; a cell beyond that is never a member.
class CellSet {
public:
    static constexpr int LOWEST = 1 - RAISE_MAX_LIMIT;
    static constexpr int HIGHEST = HEIGHT + 4;
    static constexpr int ROWS = HIGHEST - LOWEST + 1;

    /// Stays valid while cells are added or erased.
    class Iterator {
    public:
        Iterator(const CellSet& set, Cell from) : set_(&set), cell_(set.firstFrom(from)) {}

        [[nodiscard]] Cell operator*() const { return cell_; }
        Iterator& operator++() {
            cell_ = set_->firstFrom(cell_.raised(1));
            return *this;
        }
        friend bool operator==(const Iterator&, const Iterator&) = default;

    private:
        const CellSet* set_;
        Cell cell_;
    };

    CellSet() = default;
    CellSet(std::initializer_list<Cell> cells);

    [[nodiscard]] static constexpr bool canHold(Cell cell) {
        return cell.nColumn >= 1 && cell.nColumn <= WIDTH && cell.nHeight >= LOWEST &&
               cell.nHeight <= HIGHEST;
    }

    [[nodiscard]] bool has(Cell cell) const {
        return canHold(cell) && (columns_[cell.nColumn - 1] & bit(cell)) != 0;
    }
    /// Says whether the cell is new to the set.
    bool insert(Cell cell);
    void erase(Cell cell);
    void clear() { columns_ = {}; }

    [[nodiscard]] bool empty() const { return columns_ == Columns{}; }
    [[nodiscard]] int count() const;
    [[nodiscard]] std::vector<Cell> toVector() const;

    CellSet& operator|=(const CellSet& other);
    CellSet& operator-=(const CellSet& other);

    [[nodiscard]] Iterator begin() const { return {*this, {1, LOWEST}}; }
    [[nodiscard]] Iterator end() const { return {*this, END}; }

    friend bool operator==(const CellSet&, const CellSet&) = default;

private:
    using Columns = std::array<std::uint32_t, WIDTH>;
    static constexpr Cell END{WIDTH + 1, LOWEST};

    [[nodiscard]] static constexpr std::uint32_t bit(Cell cell) { return 1U << (cell.nHeight - LOWEST); }
    [[nodiscard]] Cell firstFrom(Cell cell) const;

    Columns columns_{};
};

} // namespace quillomo
