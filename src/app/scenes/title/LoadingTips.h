#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quillomo {

/// Picks the loading tip. It walks a fixed table of numbers, so a tip never moves the game's own generator.
class LoadingTips {
public:
    /// A seed below 100 is replaced from the clock at the next draw.
    explicit LoadingTips(int seed = 0) : seed_(seed) {}

    /// A whole number in 0..b-1. `now` is the time in whole seconds.
    [[nodiscard]] int myRandom(int b, std::int64_t now);

    [[nodiscard]] std::string getRandomTipsString(const std::vector<std::string>& tips, std::int64_t now);

    [[nodiscard]] int seed() const { return seed_; }

private:
    int seed_;
};

} // namespace quillomo
