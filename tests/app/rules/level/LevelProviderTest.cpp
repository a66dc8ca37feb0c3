/*
 * Checks how a level is supplied from its tables: the colours in play, the shapes and colours of
 * falling groups, the starting field and the rows pushed up from below. The fixture fills small
 * tables, a test adjusts them and then builds a LevelProvider. Dice are scripted or loaded, so
 * each result follows from known draws, and usedUp confirms that no draw was left over. A provider
 * remembers what it has dealt, so the order of calls within a test matters.
 */
#include "app/rules/level/LevelProvider.h"

#include "app/rules/level/CellCodes.h"
#include "app/rules/level/PreLevelParams.h"
#include "support/FieldPicture.h"
#include "support/ScriptedDice.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace quillomo {
namespace {

using enum ElementId;
using testing::ElementsAre;
using Balls = std::map<Cell, ElementId>;

/// Always draws the lowest number, or always the highest.
class LoadedDice final : public Dice {
public:
    [[nodiscard]] int myRandomRange(int from, int to) override { return high ? to : from; }

    bool high = false;
};

CellCodeRow rowOf(int code) {
    CellCodeRow row;
    row.fill({code});
    return row;
}

class LevelProviderTest : public testing::Test {
protected:
    LevelProviderTest() {
        tables.shape = {{1001, {1}}, {2001, {1, 2}}, {4001, {1, 2, 3, 5}}, {4002, {1, 2, 5, 8}}};
        row.color_range = 3;
        row.down_type = 5;
        row.colorWeights.fill({6000, 3000, 500});
    }

    /// A replay, so that no draw is spent on the colours.
    LevelProvider replay(Dice& dice, int bombs = 0) {
        return {tables, {.specialBubble = bombs, .tbColor = colors}, dice};
    }

    LevelTables tables;
    // This reference points into tables, so tables has to be declared first. Changing row changes
    // the section that a provider is given.
    SectionRow& row = tables.section[1];
    // Drawn groups take their colours from the first list. Cell codes such as 9001 count slots in
    // the second, shuffled one, so 9001 is blue here.
    const LevelColors colors{{YellowBall, GreenBall, BlueBall}, {BlueBall, YellowBall, GreenBall}};
};

TEST_F(LevelProviderTest, RequiredColoursComeFirstAndThenAllAreShuffled) {
    row.fixedColor = {1005};
    // Orange, 1005, is asked for twice but takes one place, and 2001 names no ball colour. Green
    // and orange are therefore required, and a drawn red fills the third place.
    row.targets = {{2001, 1}, {1002, 1}, {1005, 1}};
    ScriptedDice dice{2, 1, 4, 3, 1, 1};
    const LevelProvider provider(tables, {}, dice);
    EXPECT_THAT(provider.colors().tbDetermineColor, ElementsAre(GreenBall, OrangeBall, RedBall));
    EXPECT_THAT(provider.colors().randTbDetermineColor, ElementsAre(RedBall, GreenBall, OrangeBall));
    EXPECT_TRUE(dice.usedUp());
}

TEST_F(LevelProviderTest, SmallAndLargeShapesComeInBoundedRunsThatForcedOnesLeaveAlone) {
    row.droptype_help = {0, 4002};
    LoadedDice dice;
    LevelProvider provider = replay(dice);
    const auto shapes = [&provider](int count) {
        std::vector<int> ids;
        while (std::ssize(ids) < count)
            ids.push_back(provider.getBubbleRandId());
        return ids;
    };
    // The lowest draw picks a small shape until five have come, and then a large one must follow.
    // The forced 4002 in second place neither counts towards that run nor breaks it.
    EXPECT_THAT(shapes(7), ElementsAre(1001, 4002, 1001, 1001, 1001, 1001, 4001));
    dice.high = true;
    // The run of large shapes began with the 4001 above, so two more make three and a small one
    // has to come.
    EXPECT_THAT(shapes(4), ElementsAre(4002, 4002, 2001, 4002));
}

TEST_F(LevelProviderTest, TheWeightsDecideHowManyColoursAGroupHas) {
    // The first weight is 6000, so 5999 still gives a single colour and 6000 gives several. 10000
    // lies beyond the sum of the weights, 9500, and so stands for four.
    ScriptedDice dice{5999, 2, /**/ 6000, 1, 2, 1, 3, /**/ 10000, 1, 1, 1};
    LevelProvider provider = replay(dice);
    EXPECT_EQ(provider.getBubbleById(4002),
              (FallGroup{{{{6, 1}, GreenBall}, {{6, 2}, GreenBall}, {{6, 3}, GreenBall}, {{6, 4}, GreenBall}},
                         {6, 3}}));
    EXPECT_EQ(provider.getBubbleById(4001).balls,
              (Balls{{{6, 2}, BlueBall}, {{6, 3}, GreenBall}, {{7, 3}, YellowBall}, {{6, 1}, BlueBall}}));
    // Four colours on a level of three leave the bottom slot empty, and the group moves down.
    EXPECT_EQ(provider.getBubbleById(4001),
              (FallGroup{{{{6, 1}, BlueBall}, {{6, 2}, YellowBall}, {{7, 2}, GreenBall}}, {6, 1}}));
    EXPECT_TRUE(dice.usedUp());
}

TEST_F(LevelProviderTest, ScriptsOverrideTheFirstGroupsAndNoColourIsDrawnFourTimesRunning) {
    // A 0 leaves a group without a script. The lowest draw is yellow each time: the one hidden
    // behind group 2 and those of groups 4 and 5 make three, so group 6 has to turn green.
    row.dropcolor_help = {9001, 0, 1006};
    row.fixedShape = {0, 7};
    tables.FixedShape[7] = {{1}, {9003}};
    LoadedDice dice;
    LevelProvider provider = replay(dice);
    // The scripted second group counts with the yellow that was drawn for it.
    for (const ElementId color :
         {BlueBall, GreenBall, RedBall, YellowBall, YellowBall, GreenBall, YellowBall})
        EXPECT_EQ(provider.getBubbleById(1001).balls, (Balls{{{6, 2}, color}}));
}

TEST_F(LevelProviderTest, ACellCodeNamesItsColourOrASlotOfTheShuffledOnes) {
    // The codes 8003 and 8009 both mean slot 3, which is green: the first adds a diamond, the
    // second a reward.
    const std::vector<std::pair<CellCode, CellContent>> cases{
        {{9001}, {.ball = BlueBall}},
        {{1006}, {.ball = RedBall}},
        {{9002, '#'}, {.ball = YellowBall, .obstacle = newObstacle(Fuzzball)}},
        {{1006, '~'}, {.ball = RedBall, .obstacle = newObstacle(Ice)}},
        {{1002, 'B'}, {.ball = GreenBall, .bomb = BombType::Row}},
        {{6001}, {.obstacle = newObstacle(Bird)}},
        {{3004}, {.ball = PurpleBall, .reward = toElementId(3004)}},
        {{3010}, {.ball = PurpleBall, .diamond = toElementId(3010)}},
        {{8003}, {.ball = GreenBall, .diamond = toElementId(3008)}},
        {{8009}, {.ball = GreenBall, .reward = toElementId(3002)}},
        {{10005}, {.machine = toElementId(10005)}},
        {{7001}, {}},
    };
    for (const auto& [code, content] : cases)
        EXPECT_EQ(swap(code, colors).content, content) << code.number;
    // A monster is reported beside the content, which is why the content of 7001 is empty above.
    EXPECT_EQ(swap(CellCode{7001}, colors).monster, toElementId(7001));
}

TEST_F(LevelProviderTest, ASlotThatTheLevelLacksGivesNoBall) {
    // There are three colours, so slot 4 has no ball and its diamond is dropped too. An obstacle
    // written with such a code remains, as the ice below shows.
    EXPECT_TRUE(swap(CellCode{8004}, colors).content.empty());
    EXPECT_TRUE(swap(CellCode{1}, colors).content.empty());
    EXPECT_EQ(swap(CellCode{9004, '~'}, colors).content, (CellContent{.obstacle = newObstacle(Ice)}));
}

TEST_F(LevelProviderTest, BoughtBombsGoOnPlainBallsAsFarAsThereAreAny) {
    tables.levelMap[1].startRows = {{{{8001}, {9001, '~'}, {9002}, {1006, 'D'}, {3004}, {1006}}}};
    // The draws come in pairs, a place and a bomb. Of the two plain balls, 2 picks the red in
    // column 6 and 3 makes it a column bomb; 1 and 1 put a range bomb on the yellow. The third
    // bought bomb finds no ball left.
    ScriptedDice dice{2, 3, 1, 1};
    EXPECT_EQ(pictureOf(replay(dice, 3).getDownBubbleById().field), tidyPicture("b$ bI y@ r% p? r|"));
}

TEST_F(LevelProviderTest, UnderFloorRowsRiseFirstAndAPartialRaiseNeedsRandomRows) {
    tables.levelMap[1].underFloorRows = {rowOf(1001), rowOf(1002), rowOf(1003)};
    tables.dibu[5] = {rowOf(1004), rowOf(1005)};
    ScriptedDice dice{2};
    const auto raise = [](LevelProvider& provider, int count) {
        std::vector<ElementId> balls;
        // A refused raise counts as no rows, so it shows up as a shorter list.
        for (const FieldRow& risen : provider.jackingBubble({count}).value_or(std::vector<FieldRow>{}))
            balls.push_back(risen.back().ball.value());
        return balls;
    };

    LevelProvider runningOut = replay(dice);
    EXPECT_THAT(raise(runningOut, 2), ElementsAre(YellowBall, GreenBall));
    // One row is left and nothing can make up the second, so the raise fails. That last row is not
    // given to the smaller raise afterwards either.
    EXPECT_FALSE(runningOut.jackingBubble({2}));
    EXPECT_FALSE(runningOut.jackingBubble({1}));

    row.up_id = 5;
    LevelProvider refilled = replay(dice);
    EXPECT_THAT(raise(refilled, 2), ElementsAre(YellowBall, GreenBall));
    // The last under-floor row comes first, and the draw of 2 then adds the second row of dibu[5].
    EXPECT_THAT(raise(refilled, 2), ElementsAre(BlueBall, OrangeBall));
}

TEST_F(LevelProviderTest, TheExtremeModeStartsMirroredAndDealsByItsStage) {
    row.num_up_line = 20;
    row.num_up_line_value = 3;
    // Both stages are copies of row, so its limits have to be set before this line. Stages count
    // from 1, so ex_difficulty[1] belongs to stage 2.
    tables.ex_difficulty = {{row}, {row}};
    tables.ex_difficulty[1].color_range = 5;
    tables.ex_difficulty[1].down_type = 2;
    tables.ex_difficulty[1].num_up_line = 99;
    tables.ex_difficulty[1].up_id = 4;
    tables.superDiBu[4] = {rowOf(9005)};

    ScriptedDice columns{1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3,
                         1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3};
    LevelProvider first(tables, {.level = EXTREME_LEVEL, .tbColor = colors}, columns);
    // The top row reads the same from both ends, with column 6 as the middle.
    EXPECT_THAT(pictureOf(first.getDownBubbleById().field),
                testing::StartsWith("y  y  g  b  y  g  y  b  g  y  y\nb  y  g"));

    LoadedDice dice;
    dice.high = true;
    LevelProvider provider(tables, {.level = EXTREME_LEVEL}, dice);
    provider.enterStage(2);
    EXPECT_EQ(provider.colors().count(), 5);
    EXPECT_EQ(provider.getBubbleRandId(), 2001);
    // Slot 5 exists only because stage 2 has five colours.
    EXPECT_EQ(provider.jackingBubble({1, 2}).value().at(0).at(0).ball, provider.colors().colorOfSlot(9005));
    // The limit keeps the 20 and 3 of the section row, although stage 2 has 99 in its own.
    EXPECT_EQ(provider.getJackingLimit().tbRaiseAmount, (std::map<int, int>{{20, 3}}));
}

} // namespace
} // namespace quillomo
