#pragma once

#include <cstdint>

namespace quillomo {

/// Numbers that look random but follow from two keys. Ornaments use them, so that they keep no state and
/// take no draws from the game's generator.
class Scatter {
public:
    Scatter(std::uint32_t seed, std::uint32_t number) : state_(mixed(mixed(seed) + number)) {}

    /// The next number, from 0 up to 1.
    [[nodiscard]] float share() {
        state_ = mixed(state_ + 1);
        return static_cast<float>(state_ >> 8U) / static_cast<float>(1U << 24U);
    }

    /// The next number, from -1 up to 1.
    [[nodiscard]] float swing() { return 2 * share() - 1; }

private:
    [[nodiscard]] static std::uint32_t mixed(std::uint32_t value) {
        value = (value ^ (value >> 16U)) * 0x7feb352dU;
        value = (value ^ (value >> 15U)) * 0x846ca68bU;
        return value ^ (value >> 16U);
    }

    std::uint32_t state_;
};

} // namespace quillomo
