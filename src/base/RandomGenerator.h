#pragma once

#include <cstdint>
#include <random>

namespace quillomo {

/// The source of every draw that can change a game. Tests script it.
class RandomGenerator {
public:
    virtual ~RandomGenerator() = default;

    virtual void seed(std::uint32_t value) = 0;

    /// A whole number in 1..n, each equally likely; n is at least 1.
    [[nodiscard]] virtual int draw(int n) = 0;
};

/// Gives the same draws for the same seed with every compiler and library.
class SeededGenerator final : public RandomGenerator {
public:
    explicit SeededGenerator(std::uint32_t value = 0) : engine_(value) {}

    void seed(std::uint32_t value) override { engine_.seed(value); }

    [[nodiscard]] int draw(int n) override {
        return 1 + static_cast<int>((std::uint64_t{engine_()} * static_cast<std::uint64_t>(n)) >> 32U);
    }

private:
    std::mt19937 engine_;
};

} // namespace quillomo
