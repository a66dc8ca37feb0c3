#pragma once

#include <cmath>

namespace quillomo {

/// What a rolling number shows in the next frame: it closes `share` of its gap, and at least 1.
[[nodiscard]] inline int rollToward(int shown, int value, double share) {
    const double move = (value - shown) * share;
    return shown + static_cast<int>(move > 0 ? std::ceil(move) : std::floor(move));
}

} // namespace quillomo
