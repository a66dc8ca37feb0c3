#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <vector>

namespace quillomo {

/// The field's columns, 1 at the left.
inline constexpr int WIDTH = 11;
/// The heights of a column, 1 at the floor.
inline constexpr int HEIGHT = 15;
/// The last height below the dead line in an odd column; even columns sit higher and hold one less.
inline constexpr int DEADLINE = 11;
/// How many rows can stand below the floor while rows rise.
inline constexpr int RAISE_MAX_LIMIT = 5;

/// Holds for negative numbers too.
[[nodiscard]] constexpr bool isOdd(int number) {
    return number % 2 != 0;
}

/// A place on the hexagonal lattice, on which odd columns sit half a cell lower than even ones.
/// Cells sort by column and then by height: the order in which every rule walks them.
struct Cell {
    int nColumn = 0;
    int nHeight = 0;

    [[nodiscard]] constexpr bool isInField() const {
        return nColumn >= 1 && nColumn <= WIDTH && nHeight >= 1 && nHeight <= HEIGHT;
    }

    /// The cell that many rows higher in the same column, or lower for a negative number.
    [[nodiscard]] constexpr Cell raised(int rows) const { return {nColumn, nHeight + rows}; }

    /// The cell as one number.
    [[nodiscard]] constexpr int key() const { return nColumn * 100 + nHeight; }

    friend constexpr bool operator==(Cell, Cell) = default;
    friend constexpr auto operator<=>(Cell, Cell) = default;
};

/// The highest cell of the column that is not over the dead line.
[[nodiscard]] constexpr int topSafeHeight(int nColumn) {
    return isOdd(nColumn) ? DEADLINE : DEADLINE - 1;
}

/// The up to six cells of the field that touch a cell, in ascending order.
class Neighbours {
public:
    explicit Neighbours(Cell centre);

    [[nodiscard]] const Cell* begin() const { return cells_.data(); }
    [[nodiscard]] const Cell* end() const { return cells_.data() + count_; }
    [[nodiscard]] std::size_t size() const { return count_; }

private:
    std::array<Cell, 6> cells_;
    std::size_t count_ = 0;
};

/// The fewest steps from neighbour to neighbour between two cells.
[[nodiscard]] int hexDistance(Cell from, Cell to);

/// The cells of the field within so many steps of the centre, in ascending order. The centre itself is
/// among them only from two rings on.
[[nodiscard]] std::vector<Cell> getAroundPos(Cell centre, int rings);

/// Every cell of the heights 1..topHeight, in ascending order.
[[nodiscard]] std::vector<Cell> fieldCells(int topHeight = HEIGHT);

} // namespace quillomo
