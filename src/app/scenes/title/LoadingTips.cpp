/*
 * Turns an integer seed into the index of a tip: its digits choose a row and a column of a
 * constant table, and the column is then added to the seed to move it on. A seed that is too low
 * is taken from the clock and one that is too high is folded back, so both checks come before the
 * digits are read.
 */
#include "app/scenes/title/LoadingTips.h"

#include <algorithm>
#include <array>

namespace quillomo {

namespace {

constexpr std::size_t ROWS = 10;
constexpr std::size_t COLUMNS = 100;
constexpr int LOWEST_SEED = 100;
constexpr int SEED_LIMIT = 65535;

/// Numbers in 5..9997: a few fixed entries, and the rest spread by a linear congruence.
constexpr auto NUMBER_TABLE = [] {
    std::array<std::array<int, COLUMNS>, ROWS> table{};
    std::uint32_t state = 1;
    for (auto& row : table) {
        for (int& value : row) {
            state = state * 1664525U + 1013904223U;
            value = 5 + static_cast<int>((state >> 8U) % 9993U);
        }
    }
    std::ranges::copy(std::array{9267, 7769, 5748, 3476, 464}, table[0].begin());
    std::ranges::copy(std::array{9859, 3224, 1017, 85, 8909}, table[1].begin());
    std::ranges::copy(std::array{6626, 6527, 5479, 3042, 7851}, table[9].begin());
    table[1][32] = 2492;
    table[9][99] = 2046;
    return table;
}();

/// The last three digits read backwards: 123 gives 321, and 120 gives 21.
int reversedTail(std::int64_t number) {
    int result = 0;
    for (int digit = 0; digit < 3 && number > 0; ++digit, number /= 10)
        result = result * 10 + static_cast<int>(number % 10);
    return result;
}

} // namespace

// `b` must be above 0. With `now` ending in 123 a new seed becomes 321, which gives row 2, column
// 33, the entry 2492 and the result 2494 % b; the seed moves on to 354.
int LoadingTips::myRandom(int b, std::int64_t now) {
    if (seed_ < LOWEST_SEED)
        seed_ = reversedTail(now);
    if (seed_ >= SEED_LIMIT)
        seed_ = reversedTail(seed_);
    // The seed may still be below 100 here, even 0, when the digits it came from ended in zeros;
    // row stays in 1..10 and column in 1..100 all the same.
    const int row = seed_ % 10 + 1;
    const int column = seed_ / 10 % 100 + 1;
    seed_ += column;
    return (NUMBER_TABLE.at(static_cast<std::size_t>(row - 1)).at(static_cast<std::size_t>(column - 1)) +
            row) %
           b;
}

std::string LoadingTips::getRandomTipsString(const std::vector<std::string>& tips, std::int64_t now) {
    if (tips.empty())
        return "什么提示都没有。";
    return tips.at(static_cast<std::size_t>(myRandom(static_cast<int>(tips.size()), now)));
}

} // namespace quillomo
