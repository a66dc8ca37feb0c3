/*
 * Checks that a shuffled colour order is applied to balls and leaves other elements unchanged.
 */
#include "app/rules/level/BallOrder.h"

#include "support/ScriptedDice.h"

namespace quillomo {
namespace {

TEST(BallOrder, SwapsTheSixColoursAndNothingElse) {
    // The second 1006 repeats a colour already placed and is drawn again, so six places take seven
    // draws.
    ScriptedDice dice{1006, 1002, 1006, 1003, 1004, 1005, 1001};
    const std::vector<ElementId> order = randomBall(dice);
    EXPECT_TRUE(dice.usedUp());
    EXPECT_EQ(changeBallColor(ElementId::YellowBall, order), ElementId::RedBall);
    EXPECT_EQ(changeBallColor(ElementId::RedBall, order), ElementId::YellowBall);
    EXPECT_EQ(changeBallColor(ElementId::Ice, order), ElementId::Ice);
}

} // namespace
} // namespace quillomo
