/*
 * Feeds scripted rolls to the draw on a ring of twelve cells and checks the cell picked and the
 * timing of the chase that ends on it.
 */
#include "app/modules/tasks/LuckyDraw.h"

#include "support/ScriptedDice.h"

#include <gtest/gtest.h>

namespace quillomo {
namespace {

TEST(LuckyDraw, EachDistinctWeightIsOneClass) {
    DrawRing ring;
    for (std::size_t i = 0; const int weight : {100, 100, 100, 100, 100, 30, 30, 30, 30, 10, 10, 1})
        ring.at(i++).weight = weight;
    struct Case {
        int classDraw, cellDraw, cell;
    };
    // Each distinct weight counts once, so the rolls run to 10 + 30 + 100 + 1 = 141: 1 to 10 pick
    // weight 10, 11 to 40 weight 30, 41 to 140 weight 100, and 141 weight 1. The second roll picks
    // a cell of that class, not in ring order.
    for (const Case test :
         {Case{141, 1, 12}, {1, 2, 10}, {10, 1, 11}, {11, 4, 6}, {40, 3, 9}, {41, 5, 1}, {140, 4, 5}}) {
        ScriptedDice dice({test.classDraw, test.cellDraw});
        EXPECT_EQ(getRandomForWeight(ring, dice), test.cell) << test.classDraw;
    }
}

TEST(LuckyDraw, TheChaseSlowsDownAndEndsOnThePickedCell) {
    for (int cell = 1; cell <= DRAW_CELLS; ++cell) {
        ScriptedDice dice({cell, cell / 4 + 1});
        EXPECT_EQ(planChase(cell, dice).size() % DRAW_CELLS, static_cast<std::size_t>(cell % DRAW_CELLS));
    }
    const auto ending = [](int teasing) {
        ScriptedDice dice({4, teasing});
        const std::vector<double> holds = planChase(12, dice);
        EXPECT_EQ(holds.size(), 48U);
        return std::vector(holds.end() - 11, holds.end());
    };
    // The second roll picks the ending: 1 puts a long hold of 1.3 last but one, followed by a
    // quick final step.
    EXPECT_EQ(ending(2), (std::vector{.08, .08, .23, .23, .23, .23, .43, .43, .43, .43, .43}));
    EXPECT_EQ(ending(1), (std::vector{.08, .23, .23, .23, .23, .43, .43, .43, .43, 1.3, .08}));
}

} // namespace
} // namespace quillomo
