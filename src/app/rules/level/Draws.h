#pragma once

#include "app/rules/Dice.h"

#include <cstddef>
#include <vector>

namespace quillomo {

/// The index of a random entry of a list that is not empty.
template <typename T>
[[nodiscard]] std::size_t drawIndex(const std::vector<T>& list, Dice& dice) {
    return static_cast<std::size_t>(dice.myRandomRange(1, static_cast<int>(list.size())) - 1);
}

template <typename T>
[[nodiscard]] T drawFrom(const std::vector<T>& list, Dice& dice) {
    return list.at(drawIndex(list, dice));
}

/// Draws an entry and takes it out of the list.
template <typename T>
[[nodiscard]] T drawOut(std::vector<T>& list, Dice& dice) {
    const std::size_t index = drawIndex(list, dice);
    T entry = list.at(index);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return entry;
}

} // namespace quillomo
