/*
 * Checks how the dice turn a generator's draws into numbers of a range: the first draw decides how
 * many are thrown away before one is used, and the range from 0 to 0 draws nothing.
 */
#include "app/rules/Dice.h"

#include "base/RandomGenerator.h"
#include "support/LogCapture.h"
#include "support/ScriptedDice.h"

#include <gtest/gtest.h>

namespace quillomo {
namespace {

/// Draws 1, 2, 3 ... within the range, starting after the seed.
struct CountingGenerator final : RandomGenerator {
    void seed(std::uint32_t value) override { drawn = static_cast<int>(value); }
    int draw(int n) override { return drawn++ % n + 1; }
    int drawn = 0;
};

TEST(Dice, TheFirstDrawSaysHowManyAreSkipped) {
    CountingGenerator generator;
    GeneratorDice dice(generator);
    EXPECT_EQ(dice.myRandomRange(0, 0), 0);
    EXPECT_EQ(generator.drawn, 0);

    generator.seed(6);
    // The draw used is 10, and 101 + 10 - 1 = 110.
    EXPECT_EQ(dice.myRandomRange(101, 200), 110) << "7 skips two draws, 8 and 9";
    EXPECT_EQ(dice.myRandomRange(5, 3), 6) << "reversed bounds count up from the first";
}

TEST(Dice, SeveralNumbersAreDistinctAndInTheOrderDrawn) {
    ScriptedDice dice{3, 3, 1, 3, 2};
    // Repeats are thrown away and rolled again: 3, 3, 1, 3, 2 leaves 3, 1, 2.
    EXPECT_EQ(dice.myRandomRangeN(1, 3, 3), (std::vector{3, 1, 2}));

    const LogCapture log;
    EXPECT_TRUE(dice.myRandomRangeN(1, 3, 4).empty());
    EXPECT_EQ(log.count("Random range less than count!!"), 1);
}

} // namespace
} // namespace quillomo
