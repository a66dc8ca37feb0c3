/*
 * Checks the ground that the other field rules stand on: the staggered lattice and its screen
 * positions, the grid container, the text pictures, monster keys, the danger line and the choice
 * of meteor targets. Most tests build a field from a picture, where the last line is height 1, and
 * query it directly.
 */
#include "app/rules/field/DeadLine.h"
#include "app/rules/field/FieldGeometry.h"
#include "app/rules/field/WinBombs.h"
#include "support/FieldPicture.h"
#include "support/ScriptedDice.h"

#include <gmock/gmock.h>

namespace quillomo {
namespace {

using testing::ElementsAre;

TEST(Lattice, OddColumnsSitLower) {
    EXPECT_EQ(getGroundBallPos({6, 1}), (FieldPoint{384, 156}));
    EXPECT_EQ(getGroundBallPos({11, 15}), (FieldPoint{669, 1049}));
    EXPECT_EQ(getFallBallDefaultPos(5, 2), (FieldPoint{327, 1131}));
    // Beside an odd column the neighbours stand at the same height and one below, beside an even
    // column at the same height and one above. At {2, 1} the cell underneath is off the field,
    // which leaves five.
    EXPECT_THAT(getAroundPos({3, 2}, 1),
                ElementsAre(Cell{2, 1}, Cell{2, 2}, Cell{3, 1}, Cell{3, 3}, Cell{4, 1}, Cell{4, 2}));
    EXPECT_THAT(getAroundPos({2, 1}, 1),
                ElementsAre(Cell{1, 1}, Cell{1, 2}, Cell{2, 2}, Cell{3, 1}, Cell{3, 2}));
}

TEST(Lattice, RingsAgreeWithNeighboursAndTouchesWithPositions) {
    for (const Cell cell : fieldCells()) {
        const Neighbours neighbours(cell);
        EXPECT_EQ(getAroundPos(cell, 1), std::vector(neighbours.begin(), neighbours.end()));
        EXPECT_EQ(getTargetGroundBallByTouchPos(getGroundBallPos(cell)), cell);
    }
    // These are full hexagons with their centre, 1 + 6 + 12 and then 18 more. A radius of 1 gives
    // the neighbours without the centre.
    EXPECT_EQ(getAroundPos({6, 7}, 2).size(), 19U);
    EXPECT_EQ(getAroundPos({5, 7}, 3).size(), 37U);
    // Columns are 57 points apart, which puts column 1 at x 99, so 72 is 27 points too far left.
    // The second point is in line with column 2 but 36 points below its lowest cell.
    EXPECT_FALSE(getTargetGroundBallByTouchPos({72, 300}));
    EXPECT_FALSE(getTargetGroundBallByTouchPos({156, 120}));
}

TEST(FieldGrid, WalksByColumnThenHeightAndIgnoresCellsOutside) {
    FieldGrid<int> grid{
        {{11, CellSet::HIGHEST}, 4}, {{2, 5}, 3}, {{2, -4}, 2}, {{1, 9}, 1}, {{0, 1}, 9}, {{3, 40}, 9}};
    std::vector<int> seen;
    for (const auto& [cell, value] : grid) {
        seen.push_back(value);
        // Erasing the current cell must not disturb the walk: the remaining cells are still
        // visited.
        grid.erase(cell);
    }
    EXPECT_THAT(seen, ElementsAre(1, 2, 3, 4));
    EXPECT_TRUE(grid == FieldGrid<int>{});
}

TEST(Field, SurvivesTheWayThroughItsPicture) {
    const std::string picture = ".  .  .  .  .  .  .  .  .  x  .\n"
                                "Md Ml M@ M- M| S2 B  .  x  X2 x\n"
                                "y$ g? b@ p- o| r%I *  gF x  x  x\n";
    EXPECT_EQ(tidyPicture("Md Ml M@ M- M| S2 B . . X2\n y$ g? b@ p- o| r%I * gF"), tidyPicture(picture));
    const Field field = fieldFromPicture(picture);
    EXPECT_EQ(fieldFromPicture(pictureOf(field)), field);
    EXPECT_EQ(field.tbDiamond.get({1, 1}), ElementId::YellowDiamond);
    EXPECT_EQ(obstaclePicture(field.tbObstacle.at({6, 2})), ElementId::CrackedStonePicture);
}

TEST(Field, MonstersTakeTheLowestFreeKeyAndOnlyCellsInside) {
    Field field = fieldFromPicture("X1 . . . X2", {.hp = 9, .round = 3, .num = 2});
    EXPECT_EQ(field.tbMonsterList.at(1).tbGrids.size(), 3U);
    EXPECT_EQ(field.tbMonsterList.at(2).tbGrids.size(), 4U);
    EXPECT_EQ(field.tbMonsterList.at(2).nCD, 2);
    // The monster fills {5, 1} and {5, 2}, so it raises the top of the column but does not count
    // as a ball.
    EXPECT_EQ(field.getHeight_TopLimit(5, HEIGHT), 2);
    EXPECT_EQ(field.getHeight_GroundBall(5, true), 0);

    field.removeMonster(1);
    EXPECT_FALSE(field.isObjectExist({1, 2}));
    // Key 1 is free again while monster 2 keeps its own.
    EXPECT_EQ(field.createNewMonster(newMonster(ElementId::Slime, {9, 5}, {})), 1);
}

TEST(DeadLine, AnEvenColumnIsOverOneRowSooner) {
    const auto dangerOf = [](Cell cell) {
        // An even column sits higher than an odd one, so it crosses the line at height 11 and the
        // odd one at 12.
        return lineDanger({.tbGroundBall = {{cell, ElementId::RedBall}}});
    };
    EXPECT_EQ(dangerOf({1, 8}), LineDanger::None);
    EXPECT_EQ(dangerOf({2, 9}), LineDanger::Close);
    EXPECT_EQ(dangerOf({2, 10}), LineDanger::Near);
    EXPECT_EQ(dangerOf({1, 11}), LineDanger::Near);
    EXPECT_EQ(dangerOf({2, 11}), LineDanger::Over);
    EXPECT_EQ(dangerOf({1, 12}), LineDanger::Over);
}

TEST(WinBombs, MeteorsPickBareBallsAndLoseAPickOnADiamond) {
    const Field field = fieldFromPicture("r rI g% b$ W y");
    ScriptedDice dice{3, 2, 1, 2, 1, 3};
    // Nine are asked for, but only r, b$ and y are bare balls. The diamond uses up one of these
    // three picks and yields no target, so two remain.
    EXPECT_THAT(chooseMeteorTargets(field, 9, dice),
                ElementsAre(MeteorTarget{{6, 1}, BombType::Row}, MeteorTarget{{1, 1}, BombType::Column}));
    EXPECT_TRUE(chooseMeteorTargets(field, 0, dice).empty());
    EXPECT_FALSE(haveWinBombInScene(field));
    // A same-colour bomb alone does not count, as the check above shows; the column bomb does.
    EXPECT_TRUE(haveWinBombInScene(fieldFromPicture("g% r|")));
}

} // namespace
} // namespace quillomo
