/*
 * Builds small fields from text pictures, lets balls land or items go off, and checks what one
 * elimination pass decides. A pass records the cells it reaches with a step for each; the
 * timeline, the counts and the cell for a new bomb are worked out from it, and a commit changes
 * the field. The last cases cover target copies and the raising of rows, which need no pass.
 */
#include "app/rules/elimination/EliminationPass.h"

#include "app/rules/elimination/PassCounts.h"
#include "app/rules/elimination/RaisePlan.h"
#include "app/rules/elimination/TargetCopies.h"
#include "app/rules/elimination/Timeline.h"
#include "support/FieldPicture.h"
#include "support/ScriptedDice.h"

#include <gtest/gtest.h>

namespace quillomo {
namespace {

using enum ElementId;

// The balls must be in the field before the search that starts from where they landed. Machines
// come last, on the pass that the search returned.
EliminationPass land(Field& field, const BallGrid& landed) {
    stop2Ground(field, landed);
    EliminationPass pass = EliminationPass::startFindSameColorBall(field, landed, StopCause::Landing);
    pass.poundMacElim(field);
    return pass;
}

/// The steps of the floor's cells from column 1 to the last that has one; 0 for none.
std::vector<int> floorSteps(const EliminationPass& pass) {
    std::vector<int> steps;
    for (const auto& [cell, step] : pass.maps().tbEliPriority) {
        // Relies on the map yielding its cells in rising column order: resizing fills skipped
        // columns with 0, and a lower column would cut off steps already stored.
        steps.resize(static_cast<std::size_t>(cell.nColumn));
        steps.back() = step;
    }
    return steps;
}

TimelineEntry entryAt(const Field& field, const EliminationPass& pass, Cell cell) {
    for (const auto& step : installEliminationInfo(field, pass.maps())) {
        for (const TimelineEntry& entry : step) {
            if (entry.cell == cell)
                return entry;
        }
    }
    return {};
}

TEST(EliminationSteps, RippleFromTheLandedBallAndKeepTheirFirstWriter) {
    // Steps grow by 2 for each cell from the landed ball: 1, 3, 5, 7. The wood in column 1 takes
    // the step of the ball beside it, 7.
    Field match = fieldFromPicture("W r r r . r");
    const EliminationPass matched = land(match, {{{5, 1}, RedBall}});
    EXPECT_EQ(floorSteps(matched), (std::vector{7, 7, 5, 3, 1, 3}));
    EXPECT_EQ(matched.tbFlySrcTippingPoint(), (Cell{5, 1}));

    // The row bomb in column 3 gives 2 to a neighbour and 1 more for each cell further, so column
    // 6 gets 4. Columns 4 and 5 keep the 3 and 1 of the match, where the blast would have given 2
    // and 3.
    Field row = fieldFromPicture("g b r- r . y");
    EXPECT_EQ(floorSteps(land(row, {{{5, 1}, RedBall}})), (std::vector{3, 2, 5, 3, 1, 4}));

    Field bomb = fieldFromPicture("r g r% r");
    EXPECT_EQ(floorSteps(land(bomb, {{{5, 1}, RedBall}})), (std::vector{9, 0, 5, 3, 1}));

    Field item = fieldFromPicture("r g r r");
    EXPECT_EQ(floorSteps(EliminationPass::ofBlast(item, SameColorBlast{{{RedBall, Cell{1, 1}}}})),
              (std::vector{5, 0, 7, 8}));
}

TEST(Timeline, NamesEveryObjectThatACellLoses) {
    Field underFuzzball = fieldFromPicture("gF r@ r");
    const EliminationPass blasted = land(underFuzzball, {{{4, 1}, RedBall}});
    EXPECT_EQ(entryAt(underFuzzball, blasted, {1, 1}),
              (TimelineEntry{.cell = {1, 1}, .nBallId = GreenBall, .nObsId = Fuzzball}));

    Field machine = fieldFromPicture("r r@ M|");
    const EliminationPass triggered =
        land(machine, {{{2, 2}, RedBall}, {{4, 1}, BlueBall}, {{1, 2}, RedBall}});
    EXPECT_EQ(entryAt(machine, triggered, {3, 1}),
              (TimelineEntry{.cell = {3, 1}, .nBallId = BlueBall, .nMacId = ColumnMac}));

    Field spared = fieldFromPicture("Md g");
    const EliminationPass aimed = EliminationPass::ofBlast(spared, RangeBlast{.centre = {1, 1}});
    EXPECT_EQ(entryAt(spared, aimed, {1, 1}), TimelineEntry{});
}

TEST(PassCounts, ABallUnderIceScoresAndCountsForTasksButIsNotRemoved) {
    Field field = fieldFromPicture("gI r@ rI");
    const EliminationPass pass = land(field, {{{4, 1}, RedBall}});
    const ScoreEvent event = packEliminationData(field, pass);

    // Four balls are reached, 3 general and 1 special. The green and one red lie under ice, so
    // only two red are removed along with two ices, while the tasks count all four balls.
    EXPECT_EQ(event.tbScore.nGeneral, 3);
    EXPECT_EQ(event.tbScore.nSpecial, 1);
    EXPECT_EQ(event.tbScore.tbReward.nMulti, 1);
    EXPECT_EQ(packEliminationData(field, pass, true).tbScore.tbReward.nMulti, 0);
    EXPECT_EQ(event.tbEliminate, (ElementCounts{{RedBall, 2}, {Ice, 2}}));
    EXPECT_EQ(taskBallsOf(field, installEliminationInfo(field, pass.maps())),
              (ElementCounts{{GreenBall, 1}, {RedBall, 3}}));
}

TEST(ProducedBomb, GoesToAPlainBallThatStays) {
    Field field = fieldFromPicture("r r . g$ g? gI b@ y p o");
    const EliminationPass pass = land(field, {{{3, 1}, RedBall}});
    ScriptedDice dice{1, 2};
    // Columns 4 to 7 carry something and 8 is barred, which leaves 9 and 10. A cell named by the
    // caller is taken even under ice, but with 8, 9 and 10 barred there is no bomb at all.
    EXPECT_EQ(packRandomBombData(field, pass.maps(), {{8, 1}}, {}, dice), (Cell{9, 1}));
    EXPECT_EQ(packRandomBombData(field, pass.maps(), {}, Cell{6, 1}, dice), (Cell{6, 1}));
    EXPECT_EQ(packRandomBombData(field, pass.maps(), {{8, 1}, {9, 1}, {10, 1}}, Cell{6, 1}, dice),
              std::nullopt);
    EXPECT_TRUE(dice.usedUp());
}

TEST(AllBombs, GoOffTogetherAndLeaveTheField) {
    Field field = fieldFromPicture("y g@F b . r@I . o p% . p");
    EliminationPass::ofAllBombs(field).commit(field);
    EXPECT_EQ(pictureOf(field), tidyPicture(". g . . r . o"));
}

TEST(TargetCopies, FlyUpToTheTargetsCount) {
    TargetCopies copies({{RedBall, 1}, {RedDiamond, 1}, {Wood, 1}});
    using Ids = std::vector<ElementId>;
    // Each target has one copy, so the second red ball sends nothing. A bird or a blue reward
    // flies without being listed, while slime does not.
    EXPECT_EQ(copies.takeBall({.ball = RedBall, .diamond = RedDiamond}), (Ids{RedBall, RedDiamond}));
    EXPECT_EQ(copies.takeBall({.ball = RedBall, .reward = RedReward}), Ids{});
    EXPECT_EQ(copies.takeBall({.ball = BlueBall, .reward = BlueReward}), Ids{BlueReward});
    EXPECT_TRUE(copies.takeObject(Wood));
    EXPECT_FALSE(copies.takeObject(Wood));
    EXPECT_FALSE(copies.takeObject(Slime));
    EXPECT_TRUE(copies.takeObject(Bird));
}

TEST(RaisePlan, FollowsTheThresholdAndStopsAtTheLine) {
    Field field = fieldFromPicture("rI W Md");
    EXPECT_EQ(rowsToRaise(field, {{3, 2}}, false), 2);
    EXPECT_EQ(rowsToRaise(field, {{2, 2}}, false), 0);
    EXPECT_EQ(rowsToRaise(field, {{2, 2}}, true), 1);

    // Height limits the plan too: the same {3, 2} gives 2 rows, then 1 with a machine in row 9,
    // and 0 with one in row 11.
    field.tbMachine.set({2, 9}, RowMac);
    EXPECT_EQ(rowsToRaise(field, {{3, 2}}, false), 1);
    field.tbMachine.set({4, 11}, RowMac);
    EXPECT_EQ(rowsToRaise(field, {{3, 2}}, false), 0);
}

TEST(RaisePlan, LiftsObjectsAndMonstersOverTheNewRow) {
    Field field = fieldFromPicture(". . . X2\nr@I");
    groundObjectRaise(field, {CellContent{}, CellContent{.ball = GreenBall}});
    EXPECT_EQ(pictureOf(field), tidyPicture(". . . X2\nr@I\n. g"));
    EXPECT_FALSE(isAnyObjectVacant(field));
    // The row pushed in here is empty, unlike the one before with its green ball, so the check for
    // vacant objects turns true.
    groundObjectRaise(field, {});
    EXPECT_TRUE(isAnyObjectVacant(field));
}

} // namespace
} // namespace quillomo
