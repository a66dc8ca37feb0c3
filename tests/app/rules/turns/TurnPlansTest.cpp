/*
 * Checks what items, pet skills and monsters choose to do on a field, without playing a turn.
 * Fields are written as text pictures whose last line is the lowest row, and cells count columns
 * and heights from 1. A ScriptedDice replaces chance, so each expected choice follows from the
 * listed draws and from the order of the candidates. Blasts are resolved on a copy and compared as
 * pictures again.
 */
#include "app/rules/elimination/Resolution.h"
#include "app/rules/turns/ItemPlans.h"
#include "app/rules/turns/MonsterPlans.h"
#include "app/rules/turns/PetSkillPlans.h"
#include "support/FieldPicture.h"
#include "support/LogCapture.h"
#include "support/ScriptedDice.h"

#include <gtest/gtest.h>

#include <functional>

namespace quillomo {
namespace {

using enum ElementId;

// The field is taken by value, so that one picture can serve many blasts.
std::string pictureAfter(Field field, const Blast& blast) {
    resolveBlast(field, blast);
    return pictureOf(field);
}

TEST(ItemPlans, TheSameColourItemNeedsABallThatNoFuzzballCovers) {
    const Field field = fieldFromPicture("rF W rI");
    EXPECT_FALSE(isSameColorItemTarget(field, {1, 1}));
    EXPECT_FALSE(isSameColorItemTarget(field, {2, 1}));
    EXPECT_TRUE(isSameColorItemTarget(field, {3, 1}));
}

// The aimed blue goes in all three cases, whatever the first draw says. An extra colour comes from
// the second draw, where 2 takes green and 3 takes yellow.
TEST(ItemPlans, TheAimedColourTakesThePlaceOfTheFirstDrawn) {
    const Field field = fieldFromPicture("y g b y g b");
    const auto after = [&field](int extra, ScriptedDice dice) {
        return pictureAfter(field, sameColorItemBlast(field, {3, 1}, extra, dice));
    };
    EXPECT_EQ(after(0, {1}), tidyPicture("y g . y g"));
    EXPECT_EQ(after(1, {1, 2}), tidyPicture("y . . y"));
    EXPECT_EQ(after(1, {1, 3}), tidyPicture(". g . . g"));
}

// Two rows take the S at height 2 as well as everything on the floor, and the ice does not save
// its ball.
TEST(ItemPlans, TheHummingbirdClearsTheLowestRows) {
    const Field field = fieldFromPicture("y\nS\ngI . b");
    EXPECT_EQ(pictureAfter(field, hummingbirdBlast(field, 2)), tidyPicture("y"));
}

// The open cells are the one above the ball, the bare floor of column 10 and the one above W. The
// cells above the Md pieces are missing, because those support nothing.
TEST(ItemPlans, ARainbowBallNeedsTheFloorABallOrAnObstacle) {
    const Field field = fieldFromPicture("r Md Md Md Md Md Md Md Md . W");
    EXPECT_EQ(rainbowTargets(field), (CellSet{{1, 2}, {10, 1}, {11, 2}}));
}

// The monster stays at height 2 and fills two cells, so the ball above it drops from 5 to 4, while
// column 5 moves down to the floor in its old order. A second plan finds nothing left to move.
TEST(ItemPlans, AdsorptionPacksColumnsOntoTheFloorOrAMonster) {
    Field field = fieldFromPicture(". g\n.\n. . . . S\n. X1 . . r@I\n.");
    vacant2NewStopBall(field, adsorptionFall(field));
    EXPECT_EQ(pictureOf(field), tidyPicture(". g\n.\n. X1 . . S\n. . . . r@I"));
    EXPECT_FALSE(adsorptionFall(field).ifHaveVacant());
}

// The draw means something different for each skill: 24 reads a row, 27 a column and 30 a colour.
// Skill 25 takes only the ice from the green ball, which stays, while 21 and 22 remove ice and
// ball together.
TEST(PetSkillPlans, BlastWhatTheyDraw) {
    const Field field = fieldFromPicture("o p o p\ny gI b y");
    const auto after = [&field](int skill, ScriptedDice dice) {
        return pictureAfter(field, planPetSkill(field, skill, dice).value().blast);
    };
    EXPECT_EQ(after(21, {1}), tidyPicture(". p o p\n. . b y"));
    EXPECT_EQ(after(22, {1}), tidyPicture(". . . p\n. . . y"));
    EXPECT_EQ(after(24, {2}), tidyPicture("y gI b y"));
    EXPECT_EQ(after(25, {2, 1}), tidyPicture(". g"));
    EXPECT_EQ(after(27, {4}), tidyPicture("o p o\ny gI b"));
    EXPECT_EQ(after(28, {4, 1}), tidyPicture(". p o\n. gI b"));
    EXPECT_EQ(after(30, {5}), tidyPicture(". p . p\ny gI b y"));
    EXPECT_EQ(after(31, {5, 4}), tidyPicture("y gI b y"));
    EXPECT_EQ(after(34, {2}), tidyPicture(". gI b y"));
    EXPECT_EQ(after(35, {2, 8}), tidyPicture(". gI b"));
}

// A lone Md piece is no target for 21, 30 or 35, yet 25 still aims at it. An id that is no active
// skill yields no plan and logs one message.
TEST(PetSkillPlans, NeedATargetAndAnActiveSkill) {
    const Field machineOnly = fieldFromPicture("Md");
    ScriptedDice dice{1};
    for (const int skill : {21, 30, 35})
        EXPECT_FALSE(planPetSkill(machineOnly, skill, dice)) << skill;
    EXPECT_EQ(planPetSkill(machineOnly, 25, dice).value().targets, (std::vector<Cell>{{1, 1}}));

    const LogCapture log;
    EXPECT_FALSE(planPetSkill(machineOnly, 23, dice));
    EXPECT_EQ(log.count("没有ID为23的宠物主动技能"), 1);
}

// Calls the action once a turn for nine turns and returns the turns, counted from 1, on which it
// said yes. The action has to carry its own state from turn to turn.
std::vector<int> turnsActed(const std::function<bool()>& acts) {
    std::vector<int> turns;
    for (int turn = 1; turn <= 9; ++turn) {
        if (acts())
            turns.push_back(turn);
    }
    return turns;
}

TEST(MonsterPlans, CoolDownsDecideWhoActs) {
    // A round of 3 acts on each third turn, a monster without a round acts on each turn, and a
    // round of 0 never lets it act.
    const auto mushroom = [](std::optional<int> round) {
        Field field = fieldFromPicture(". X2 . . X4\n.", {.round = round});
        return turnsActed([&field] { return listSpitters(field, PoisonMushroom) == std::vector{1}; });
    };
    EXPECT_EQ(mushroom(3), (std::vector{3, 6, 9}));
    EXPECT_EQ(mushroom(std::nullopt).size(), 9U);
    EXPECT_TRUE(mushroom(0).empty());

    const auto longMouth = [](int round) {
        Field field = fieldFromPicture(". X3\n.", {.round = round});
        bool swallowed = false;
        // The assignment is intended: it notes the swallowing and at the same time makes the
        // condition true. A mouth acts on two turns running and then waits again, so a round of 3
        // gives 3, 4 and 7, 8.
        return turnsActed([&] { return !listLongMouths(field, swallowed).empty() && (swallowed = true); });
    };
    EXPECT_EQ(longMouth(3), (std::vector{3, 4, 7, 8}));
    EXPECT_EQ(longMouth(2), (std::vector{2, 3, 5, 6, 8, 9}));
}

TEST(MonsterPlans, PickOnlyCellsThatSuit) {
    Field field = fieldFromPicture("r@ g$ bI y p- o");
    // The draws are used up in order: one for the ice, two for the bombs and three for the balls,
    // so an extra draw in any of these plans would shift the later results.
    ScriptedDice dice{2, 2, 1, 1, 2, 3};
    // Only the plain balls in columns 4 and 6 qualify, and the draw of 2 takes the second.
    EXPECT_EQ(getRandomSpitIceSpace(field, dice), (Cell{6, 1}));
    // Five bombs are asked for and the field has two, so both come back, in the order drawn.
    EXPECT_EQ(getRandomSwallowBombSpace(field, 5, dice), (std::vector<Cell>{{5, 1}, {1, 1}}));

    for (const Cell cell : fieldCells(DEADLINE - 1))
        field.tbGroundBall.set(cell, RedBall);
    // Draws 1, 2 and 3 give columns 1, 3 and 5, so columns 2 and 4 are not among the candidates.
    for (const int column : {1, 3, 5})
        EXPECT_EQ(getRandomSpitBallSpace(field, dice), (Cell{column, DEADLINE}));
}

// The middle fuzzball stays put: the ball on its left is already taken by the first and the one on
// its right is iced. A bomb, as in column 6, is no hindrance.
TEST(MonsterPlans, FuzzballsJumpOntoFreeBallsThatNoOtherTook) {
    ScriptedDice dice{1, 1};
    EXPECT_EQ(planFuzzballJumps(fieldFromPicture("rF g rF bI rF y@"), dice),
              (std::vector<FuzzballJump>{{{1, 1}, {2, 1}}, {{5, 1}, {6, 1}}}));
}

} // namespace
} // namespace quillomo
