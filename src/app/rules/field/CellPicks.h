#pragma once

#include "app/rules/Dice.h"
#include "app/rules/field/CellSet.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace quillomo {

struct Field;

/// The balls up to height 11 that carry nothing and that nothing covers.
[[nodiscard]] CellSet plainBalls(const Field& field);

/// One of the candidates; an empty list costs no draw.
[[nodiscard]] std::optional<Cell> pickOne(const std::vector<Cell>& candidates, Dice& dice);

/// Up to `count` different candidates, in the order drawn.
template <typename T>
[[nodiscard]] std::vector<T> pickSome(const std::vector<T>& candidates, int count, Dice& dice) {
    const int size = static_cast<int>(candidates.size());
    std::vector<T> picked;
    if (size == 0 || count <= 0)
        return picked;
    for (const int place : dice.myRandomRangeN(1, size, std::min(count, size)))
        picked.push_back(candidates[static_cast<std::size_t>(place - 1)]);
    return picked;
}

} // namespace quillomo
