#pragma once

#include "base/RandomGenerator.h"

#include <string>
#include <vector>

namespace quillomo {

/// So many copies of a text, each cut short, or with one byte changed or missing. Always the same ones.
[[nodiscard]] inline std::vector<std::string> damagedCopies(const std::string& whole, int count) {
    SeededGenerator random(1);
    std::vector<std::string> copies(static_cast<std::size_t>(count), whole);
    for (std::string& copy : copies) {
        const auto at = static_cast<std::size_t>(random.draw(static_cast<int>(whole.size())) - 1);
        const int harm = random.draw(4);
        if (harm == 1)
            copy.resize(at);
        else if (harm == 2)
            copy.erase(at, 1);
        else // A low bit mostly leaves a digit a digit and a letter a letter.
            copy[at] = static_cast<char>(copy[at] ^ (harm == 3 ? 1 : random.draw(255)));
    }
    return copies;
}

} // namespace quillomo
