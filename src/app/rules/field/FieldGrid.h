#pragma once

#include "app/rules/field/CellSet.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <utility>

namespace quillomo {

/// A value for some of the cells. Any cell may be looked up; a write to a cell that a `CellSet` cannot
/// hold is dropped. `for (const auto& [cell, value] : grid)` walks the entries in ascending order.
template <typename T>
class FieldGrid {
public:
    class Iterator {
    public:
        Iterator(const FieldGrid& grid, CellSet::Iterator place) : grid_(&grid), place_(place) {}

        [[nodiscard]] std::pair<Cell, T> operator*() const {
            return {*place_, grid_->values_[slot(*place_)]};
        }
        Iterator& operator++() {
            ++place_;
            return *this;
        }
        friend bool operator==(const Iterator&, const Iterator&) = default;

    private:
        const FieldGrid* grid_;
        CellSet::Iterator place_;
    };

    FieldGrid() = default;
    FieldGrid(std::initializer_list<std::pair<Cell, T>> entries) {
        for (const auto& [cell, value] : entries)
            set(cell, value);
    }

    [[nodiscard]] bool has(Cell cell) const { return cells_.has(cell); }
    [[nodiscard]] std::optional<T> get(Cell cell) const {
        return has(cell) ? std::optional<T>(values_[slot(cell)]) : std::nullopt;
    }

    /// The value of a cell that has one.
    [[nodiscard]] T& at(Cell cell) { return values_[filledSlot(cell)]; }
    [[nodiscard]] const T& at(Cell cell) const { return values_[filledSlot(cell)]; }

    void set(Cell cell, T value) {
        if (!CellSet::canHold(cell))
            return;
        cells_.insert(cell);
        values_[slot(cell)] = std::move(value);
    }

    /// Sets the cell, or empties it when there is no value.
    void assign(Cell cell, std::optional<T> value) {
        if (value)
            set(cell, std::move(*value));
        else
            erase(cell);
    }

    void erase(Cell cell) {
        if (!has(cell))
            return;
        cells_.erase(cell);
        values_[slot(cell)] = T{};
    }

    /// Empties the cell and hands over what it held.
    std::optional<T> take(Cell cell) {
        std::optional<T> value = get(cell);
        erase(cell);
        return value;
    }

    void clear() { *this = {}; }

    [[nodiscard]] bool empty() const { return cells_.empty(); }
    [[nodiscard]] int count() const { return cells_.count(); }
    [[nodiscard]] const CellSet& cells() const { return cells_; }

    [[nodiscard]] Iterator begin() const { return {*this, cells_.begin()}; }
    [[nodiscard]] Iterator end() const { return {*this, cells_.end()}; }

    friend bool operator==(const FieldGrid&, const FieldGrid&) = default;

private:
    [[nodiscard]] static constexpr std::size_t slot(Cell cell) {
        return static_cast<std::size_t>((cell.nColumn - 1) * CellSet::ROWS + cell.nHeight - CellSet::LOWEST);
    }

    [[nodiscard]] std::size_t filledSlot(Cell cell) const {
        if (!has(cell))
            throw std::out_of_range("the cell is empty");
        return slot(cell);
    }

    CellSet cells_;
    std::array<T, std::size_t{WIDTH} * CellSet::ROWS> values_{};
};

} // namespace quillomo
