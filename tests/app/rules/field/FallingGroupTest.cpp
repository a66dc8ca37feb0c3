/*
 * Steers a falling group over a field and checks where it would land after drops, shifts, turns
 * and a lift back to the top. FallingGroup works out its landing cells from its present columns
 * and altitude, so the tests can ask for them in mid-air. Moves report success and a refused one
 * leaves the group as it was, which several tests rely on when they go on steering. The last test
 * covers GroupSupply, which hands out the groups.
 */
#include "app/rules/field/FallingGroup.h"

#include "app/rules/field/GroupSupply.h"
#include "base/RandomGenerator.h"
#include "support/FieldPicture.h"

#include <gmock/gmock.h>

#include <initializer_list>

namespace quillomo {
namespace {

using testing::ElementsAre;

FallGroup groupOf(std::initializer_list<Cell> places, Cell centre = {6, 2}) {
    FallGroup group{.centre = centre};
    for (const Cell place : places)
        group.balls[place] = ElementId::RedBall;
    return group;
}

std::vector<Cell> landingOf(const FallingGroup& group) {
    return group.landingBalls().cells().toVector();
}

/// Lets the group fall until its first ball is at the given altitude.
void lowerTo(FallingGroup& group, double y) {
    // moveVresult takes a signed change of altitude, so falling is negative, and it returns true
    // once the group has landed. A failed assertion leaves this helper only, not the test that
    // called it.
    ASSERT_FALSE(group.moveVresult(y - group.positionOf(group.balls().front()).y));
}

TEST(FallingGroup, LandsAsOneShapeOnTheColumnThatStopsItFirst) {
    Field field;
    field.tbGroundBall.set({6, 4}, ElementId::BlueBall);
    field.tbMachine.set({7, 6}, ElementId::RowMac);
    FallingGroup group(groupOf({{6, 1}, {6, 2}, {7, 2}}), field);

    // Column 6 alone would let the group sink to height 5, but the machine at {7, 6} stops the
    // ball in column 7 at height 7. The whole shape halts there and {6, 5} stays empty.
    EXPECT_THAT(landingOf(group), ElementsAre(Cell{6, 6}, Cell{6, 7}, Cell{7, 7}));
    // The ball placed at {7, 2} starts at altitude 1021 and ends on {7, 7}, so the difference is
    // the way left to fall. One point short of it the group is still in the air.
    EXPECT_EQ(group.distanceToLanding(), 1021 - getGroundBallPos({7, 7}).y);
    EXPECT_FALSE(group.moveVresult(1 - group.distanceToLanding()));
    EXPECT_TRUE(group.moveVresult(-1));
}

TEST(FallingGroup, KeepsItsShapeThroughShiftsAndStopsAtTheWalls) {
    const Field field;
    FallingGroup group(groupOf({{5, 2}, {6, 2}, {7, 3}}), field);
    ASSERT_TRUE(group.moveHresult(1, field));
    // The shape is a straight slant. Its height numbers change with the shift because odd columns
    // sit half a cell lower: 2, 2, 3 from an odd column becomes 1, 2, 2 from an even one.
    EXPECT_THAT(landingOf(group), ElementsAre(Cell{6, 1}, Cell{7, 2}, Cell{8, 2}));
    EXPECT_FALSE(group.moveHresult(4, field));
    ASSERT_TRUE(group.moveHresult(-5, field));
    EXPECT_THAT(landingOf(group), ElementsAre(Cell{1, 1}, Cell{2, 1}, Cell{3, 2}));
    EXPECT_FALSE(group.moveHresult(-1, field));
}

TEST(FallingGroup, CannotJumpAWallButSlipsUnderAnOverhang) {
    Field field;
    field.tbObstacle.set({8, 5}, newObstacle(ElementId::Wood));
    const double overhang = getGroundBallPos({8, 5}).y;
    FallingGroup group(groupOf({{6, 2}}), field);

    lowerTo(group, overhang - 32);
    // The target column 9 is free, but the way there crosses the wood in column 8. The shift is
    // refused as a whole instead of stopping at column 7.
    EXPECT_FALSE(group.moveHresult(3, field));
    EXPECT_EQ(group.centre().nColumn, 6);
    // One point lower, 33 below the wood, the ball just fits underneath.
    lowerTo(group, overhang - 33);
    ASSERT_TRUE(group.moveHresult(2, field));
    EXPECT_THAT(landingOf(group), ElementsAre(Cell{8, 1}));
}

TEST(FallingGroup, LiftedFromUnderAnOverhangItLandsOnTop) {
    Field field;
    field.tbObstacle.set({8, 5}, newObstacle(ElementId::Wood));
    FallingGroup group(groupOf({{6, 2}}), field);
    lowerTo(group, 300);
    ASSERT_TRUE(group.moveHresult(2, field));

    // From under the wood the group would land on {8, 1}. Lifting it has to work out the landing
    // anew, from above the wood.
    group.fallBallBack2Top(field);
    EXPECT_EQ(group.descent(), FallingGroup::START_DROP);
    EXPECT_THAT(landingOf(group), ElementsAre(Cell{8, 6}));
}

TEST(FallingGroup, TurnsClockwiseAboutEvenAndOddColumns) {
    const Field field;
    // Follows the outer ball through six turns, which bring it back to where it began. A refused
    // turn ends the loop early and leaves a shorter list, so the comparison fails.
    const auto circuit = [&](int shift, int top) {
        FallingGroup group(groupOf({{6, 2}, {6, top}}), field);
        group.moveHresult(shift, field);
        std::vector<Cell> offsets;
        for (int turn = 0; turn < 6 && group.fallBallAfterRotation(field); ++turn) {
            // The turned ball stays last in balls() although its place changes.
            const Cell place = group.balls().back().place;
            offsets.push_back(
                {place.nColumn - group.centre().nColumn, place.nHeight - group.centre().nHeight});
        }
        return offsets;
    };
    EXPECT_EQ(circuit(0, 3), (std::vector<Cell>{{1, 1}, {1, 0}, {0, -1}, {-1, 0}, {-1, 1}, {0, 1}}));
    EXPECT_EQ(circuit(1, 3), (std::vector<Cell>{{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {0, 1}}));
    EXPECT_EQ(circuit(0, 4), (std::vector<Cell>{{2, 1}, {2, -1}, {0, -2}, {-2, -1}, {-2, 1}, {0, 2}}));
}

TEST(FallingGroup, ATurnPushesOffTheWallUnlessSomethingIsInTheWay) {
    Field field;
    FallingGroup group(groupOf({{6, 1}, {6, 2}}), field);
    ASSERT_TRUE(group.moveHresult(-5, field));
    lowerTo(group, 400);

    // The turn would swing the lower ball past the left wall, so the group has to move one column
    // right. The blue ball stands in column 2 at about the centre's altitude and blocks that.
    field.tbGroundBall.set({2, 6}, ElementId::BlueBall);
    EXPECT_FALSE(group.fallBallAfterRotation(field));
    EXPECT_EQ(group.centre().nColumn, 1);

    field.tbGroundBall.clear();
    EXPECT_TRUE(group.fallBallAfterRotation(field));
    EXPECT_THAT(landingOf(group), ElementsAre(Cell{1, 1}, Cell{2, 1}));
}

TEST(FallingGroup, RefusesATurnThatWouldPutTwoBallsOnOneCell) {
    const Field field;
    FallingGroup group(groupOf({{6, 3}, {6, 4}, {7, 2}, {7, 3}}, {6, 3}), field);
    EXPECT_FALSE(group.fallBallAfterRotation(field));
    // The landing is keyed by cell, so two balls on one cell would count as one and give 3.
    EXPECT_EQ(group.landingBalls().count(), 4);
}

TEST(FallingGroup, NeverLandsOnATakenCellHoweverItIsSteered) {
    SeededGenerator random(7);
    for (int game = 0; game < 300; ++game) {
        Field field;
        for (const Cell cell : fieldCells(8)) {
            if (random.draw(9) == 1)
                field.tbGroundBall.set(cell, ElementId::BlueBall);
        }
        FallingGroup group(groupOf({{5, 2}, {5, 3}, {6, 2}, {6, 1}, {7, 3}}), field);
        // Refused turns and shifts are ignored on purpose: the group must end on free cells
        // whichever of them succeed.
        do {
            if (random.draw(2) == 1)
                group.fallBallAfterRotation(field);
            else
                group.moveHresult(random.draw(5) - 3, field);
        } while (!group.moveVresult(-random.draw(20)));

        ASSERT_EQ(group.landingBalls().count(), 5);
        for (const Cell cell : landingOf(group))
            ASSERT_TRUE(cell.isInField() && !field.isObjectExist(cell)) << "game " << game;
    }
}

TEST(GroupSupply, RepeatsAGroupThatNeverLandedAndKeepsThePreviewThroughSuperBombs) {
    int dealt = 0;
    GroupSupply supply([&] {
        ++dealt;
        return GroupSupply::Dealt{dealt, groupOf({{6, dealt}})};
    });
    // The first group's shape is not told, so that its preview stands in the usual place.
    EXPECT_EQ(supply.next().shapeId, 0);
    // Taking a group does not use it up. Until noteLanding is called, the same group comes again
    // and the preview stays at 2.
    EXPECT_EQ(supply.take(), groupOf({{6, 1}}));
    EXPECT_EQ(supply.next().shapeId, 2);
    EXPECT_EQ(supply.take(), groupOf({{6, 1}}));
    supply.noteLanding();

    supply.oweSuperBombs();
    for (int bomb = 0; bomb < GroupSupply::SUPER_BOMBS; ++bomb) {
        EXPECT_EQ(supply.take().balls.at({6, 1}), ElementId::SuperBomb);
        supply.noteLanding();
    }
    // The group previewed before the super bombs is still the next one dealt.
    EXPECT_EQ(supply.take(), groupOf({{6, 2}}));
    EXPECT_EQ(supply.next().shapeId, 3);
}

} // namespace
} // namespace quillomo
