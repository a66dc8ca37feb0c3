/*
 * Checks the rules of a level as plain objects, with no scene or window. The score, limit, stage
 * and gauge classes are driven directly, while LevelRules goes through a fixture that writes one
 * table row and opens the level from it. The fixture keeps hold of the SharedGameState it hands to
 * the rules, so a test can pause and resume play from outside and see a win from there too. A win
 * has two sides: the state turns to Won, and a RoundNotice reports it once, sometimes later than
 * the state.
 */
#include "app/rules/level/LevelRules.h"

#include "app/rules/level/ExtremeStages.h"
#include "app/rules/level/RollUp.h"
#include "support/FieldPicture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace quillomo {
namespace {

using enum ElementId;
using testing::ElementsAre;

// A ball is worth 50 points, and a group of 3 to 7 balls of one colour adds 0, 10, 30, 60 or 100:
// 5 red and 3 blue give 280 + 150 = 430. The factor is applied to a single ball and rounded up, so
// 50 * 1.1, which a double holds as slightly more than 55, becomes 56.
TEST(ScoreKeeper, APassScoresItsBallsByColourAndEarnsTheBombOfTheLargest) {
    struct Case {
        PassScore pass;
        double factor;
        int points;
        std::optional<BombType> bomb;
    };
    const std::vector<Case> cases{
        {{.tbNormalElimBall = {{RedBall, 3}}}, 1, 150, std::nullopt},
        {{.tbNormalElimBall = {{RedBall, 4}}}, 1, 210, BombType::Range},
        {{.tbNormalElimBall = {{RedBall, 5}, {BlueBall, 3}}}, 1, 430, BombType::Column},
        {{.tbNormalElimBall = {{RedBall, 6}}}, 1, 360, BombType::Row},
        {{.tbNormalElimBall = {{RedBall, 7}}}, 1, 450, BombType::SameColor},
        {{.tbNormalElimBall = {{RedBall, 1}}}, 1 + 0.1, 56, std::nullopt},
        {{.nSpecial = 9}, 1 + 0.05, 9 * 210, std::nullopt},
        {{.tbReward = {.nObs = 2, .nDiamond = 1, .nMulti = 2, .bAllClean = true}}, 2, 6900, std::nullopt},
    };
    for (const Case& test : cases) {
        // The keeper accumulates, so each case needs a fresh one for now_score to equal the points
        // of its single pass.
        ScoreKeeper keeper(test.factor);
        const ScoredPass scored = keeper.addScore(test.pass);
        EXPECT_EQ(scored.points, test.points);
        EXPECT_EQ(scored.bomb, test.bomb) << test.points;
        EXPECT_EQ(keeper.now_score(), test.points);
    }
}

// At a factor of 1.05 a ball's 52.5 rounds up to 53, so six balls give 318. The first pass adds
// 1000 for its two colours, which the factor leaves alone.
TEST(ScoreKeeper, OnlyARoundsFirstPassEarnsForSeveralColoursAndEachLaterOneAFlatChainBonus) {
    ScoreKeeper keeper(1 + 0.05);
    const PassScore twoColors{.tbNormalElimBall = {{RedBall, 3}, {BlueBall, 3}}, .tbReward = {.nMulti = 2}};
    for (const int points : {1318, 318, 318}) {
        keeper.addEliminateTimes();
        EXPECT_EQ(keeper.addScore(twoColors).points, points);
    }
    // The first pass of a round is no chain yet, so three calls leave a count of 2, and after the
    // reset counting starts from 0 again.
    EXPECT_EQ(keeper.resetEliminateTimes(), 2);
    EXPECT_EQ(keeper.addEliminateTimes(), 0);
    // The 500 of each later pass goes into the running score but not into the points that addScore
    // returns.
    EXPECT_EQ(keeper.now_score(), 1318 + 2 * (318 + 500));
    // The tallies hold points from before the factor, 18 * 50 = 900. The 3 points each ball gains
    // by it are kept apart in nChongWu.
    EXPECT_EQ(keeper.detail().tbPuTong, (ScoreTally{18, 900}));
    EXPECT_EQ(keeper.detail().tbLianXu, (ScoreTally{2, 1000}));
    EXPECT_EQ(keeper.detail().tbDuoSe, (ScoreTally{1, 1000}));
    EXPECT_EQ(keeper.detail().nChongWu, 18 * 3);
}

// Each step left makes a meteor of 2500 points. Time makes meteors of 2000: 3 for 25 seconds, 4
// for 30. With no time left there is still one meteor, but no points.
TEST(LimitCounter, WhatIsLeftTurnsIntoMeteorsAndPoints) {
    struct Case {
        LimitCounter limit;
        int meteors;
        int fallen;
        int points;
    };
    // The case is copied because converting uses up its limit.
    for (Case test : {Case{{LimitKind::Steps, 7}, 7, 4, 17500}, Case{{LimitKind::Time, 25}, 3, 3, 6000},
                      Case{{LimitKind::Time, 30}, 4, 1, 8000}, Case{{LimitKind::Time, 0}, 1, 0, 0}}) {
        EXPECT_EQ(test.limit.meteors(), test.meteors);
        int points = 0;
        for (int meteor = 0; meteor < test.fallen; ++meteor)
            points += test.limit.convertOneMeteor();
        // The rest pays for the meteors that have not fallen, so the total does not depend on how
        // many fell first.
        EXPECT_EQ(points + test.limit.convertRest(), test.points);
        EXPECT_EQ(test.limit.left(), 0);
    }
}

// A step always moves the number by at least one, as 7 to 6 at a rate of 0.01 shows; without that
// the loop could stall short of its value and never end.
TEST(RollUp, ANumberReachesItsValueFromEitherSide) {
    int frames = 0;
    for (int shown = 0; shown != 1000; ++frames)
        shown = rollToward(shown, 1000, 0.1);
    EXPECT_EQ(frames, 50);
    EXPECT_EQ(rollToward(7, 0, 0.01), 6);
}

class LevelRulesTest : public testing::Test {
protected:
    // A limit of one puts the end of the level a single step, or a single second, away.
    LevelRulesTest() {
        row.targetScore = 1000;
        row.limit_argv = 1;
        row.pass_score = {1000, 2000, 3000};
    }

    // Copies the row into the table, so a test must finish its changes to the row before this
    // call. A row with targets is played for objects instead of score.
    LevelRules start(PreLevelParams params = {}) {
        if (!row.targets.empty())
            row.target_type = TargetKind::Objects;
        tables.section[params.level] = row;
        LevelRules rules(tables, params, state);
        state.setGameState(GameState::Playing);
        return rules;
    }

    SectionRow row;
    LevelTables tables;
    SharedGameState state;
};

TEST_F(LevelRulesTest, TheLastStepCanWinAndTheWinIsNoticedAndSettledOnce) {
    LevelRules rules = start({.addScore = 0.1, .petAddScore = 0.15});
    EXPECT_EQ(rules.GameWinOrOver(), RoundNotice::Normal);
    // This spends the only step. The score is past the target of 1000, and the win takes
    // precedence over having run out.
    rules.limit().setStep(-1);
    rules.score().setScore(2999);
    EXPECT_EQ(rules.GameWinOrOver(), RoundNotice::Win);
    // Won is final: neither this nor the pause and resume below brings the level back into play.
    state.setGameState(GameState::Playing);
    EXPECT_EQ(state.get(), GameState::Won);

    state.setGameState(GameState::Paused);
    state.setGameState(GameState::Playing);
    EXPECT_EQ(rules.GameWinOrOver(), RoundNotice::None);

    const LevelResult result = rules.gameWin().value();
    // 2999 reaches the thresholds 1000 and 2000 but not 3000, and the bonuses 0.1 and 0.15 are
    // summed.
    EXPECT_EQ(result.starCount, 2);
    EXPECT_DOUBLE_EQ(result.addScore, 0.25);
    // The result can be taken once; afterwards neither ending yields another.
    EXPECT_FALSE(rules.gameWin());
    EXPECT_FALSE(rules.gameOver({}, 0));
}

TEST_F(LevelRulesTest, OneReviveIsOfferedAtATimeAndNoneAfterTheEnd) {
    LevelRules rules = start();
    rules.limit().setStep(-1);
    EXPECT_TRUE(rules.takeTip());
    EXPECT_EQ(rules.GameWinOrOver(), RoundNotice::Dead);
    EXPECT_TRUE(rules.openReviveOffer());
    EXPECT_FALSE(rules.openReviveOffer());

    // Reviving hands out 5 steps and makes the round normal again, but the tip stays used up.
    rules.Resurrection();
    EXPECT_EQ(rules.limit().left(), 5);
    EXPECT_FALSE(rules.takeTip());
    EXPECT_EQ(rules.GameWinOrOver(), RoundNotice::Normal);

    const LevelColors colors{{RedBall}, {RedBall}};
    EXPECT_EQ(rules.gameOver(colors, 0).value().tbLevelColor, colors);
    EXPECT_FALSE(rules.openReviveOffer());
}

// A time level ignores addStep, so the clock holds 1 + 1 seconds, which are 120 frames. The loop
// uses 119 of them, the paused tick costs none, and the next one ends the level.
TEST_F(LevelRulesTest, TheClockCountsFramesOfPlayOnly) {
    row.limit_type = LimitKind::Time;
    LevelRules rules = start({.addStep = 5, .addTime = 1});
    for (int frame = 1; frame < 120; ++frame)
        ASSERT_EQ(rules.tickClock().notice, RoundNotice::None);
    state.setGameState(GameState::Paused);
    EXPECT_EQ(rules.tickClock().notice, RoundNotice::None);
    state.setGameState(GameState::Playing);
    EXPECT_EQ(rules.tickClock().notice, RoundNotice::Dead);
    rules.Resurrection();
    EXPECT_EQ(rules.limit().left(), 15);
}

// Removal decides the win and arrival decides the notice. Five red balls cannot stand in for the
// missing ice, and the state turns to Won only with the ice.
TEST_F(LevelRulesTest, RemovedTargetsWinAtOnceButTheNoticeWaitsForTheLastArrival) {
    row.targets = {{1006, 2}, {2001, 1}};
    LevelRules rules = start();
    EXPECT_EQ(rules.setEliminate({{RedBall, 5}, {BlueBall, 3}}), RoundNotice::None);
    EXPECT_EQ(state.get(), GameState::Playing);
    EXPECT_EQ(rules.setEliminate({{Ice, 1}}), RoundNotice::None);
    EXPECT_EQ(state.get(), GameState::Won);
    for (const ElementId id : {RedBall, RedBall, RedBall, BlueBall})
        EXPECT_EQ(rules.EliminateBallId(id), RoundNotice::None);
    EXPECT_EQ(rules.EliminateBallId(Ice), RoundNotice::Win);
}

// Here the arrival itself decides the win, with no setEliminate before it. From then on no revive
// may be offered, although the steps are spent.
TEST_F(LevelRulesTest, AMonstersArrivalWinsForGoodEvenWithNoStepLeft) {
    row.targets = {{7001, 1}};
    LevelRules rules = start();
    rules.limit().setStep(-1);
    EXPECT_EQ(rules.EliminateBallId(Slime), RoundNotice::Win);
    // Another monster's turn pauses and resumes the game.
    state.setGameState(GameState::Paused);
    state.setGameState(GameState::Playing);
    EXPECT_FALSE(rules.openReviveOffer());
    EXPECT_EQ(rules.GameWinOrOver(), RoundNotice::None);
}

TEST_F(LevelRulesTest, OnlyTheBombLessonFixesWhereBombsAppear) {
    LevelRules lesson = start({.level = 2});
    std::vector<int> heights;
    // A pass without a fixed place counts as height 0, so the places belong to passes 1, 3 and 7.
    for (int pass = 1; pass <= 8; ++pass)
        heights.push_back(lesson.getAbilityPos().value_or(Cell{}).nHeight);
    EXPECT_THAT(heights, ElementsAre(1, 0, 1, 0, 0, 0, 2, 0));
    EXPECT_FALSE(start({.level = 3}).getAbilityPos());
}

// Each lift moves on to the next row's threshold, and the speed changes where the row's value goes
// from 1.0 to 2.0. The fourth box skips the 4 and pays 5, as does each box after it: 1 + 2 + 3 + 5
// + 5 = 16.
TEST(ExtremeStages, TheLastRowSuppliesOnlyAThresholdAndTheLastButOneBoxIsPassedOver) {
    LevelTables tables;
    for (const int score : {10, 20, 30, 40, 50})
        tables.ex_difficulty.push_back({{}, score, score < 30 ? 1.0 : 2.0});
    tables.chest_fall = {1, 2, 3, 4, 5};
    ExtremeStages stages(tables);

    using Box = std::tuple<bool, int, int, bool>;
    std::vector<Box> boxes;
    for (int box = 0; box < 5; ++box) {
        const bool lifted = stages.SuperModeUpdata();
        boxes.emplace_back(lifted, stages.threshold(), stages.collectBox(), stages.changedSpeed());
    }
    EXPECT_THAT(boxes, ElementsAre(Box{true, 20, 1, false}, Box{true, 30, 2, true}, Box{true, 40, 3, false},
                                   Box{false, 50, 5, false}, Box{false, 50, 5, false}));
    EXPECT_EQ(stages.superGold(), 16);
}

// Fourteen of fifteen rounds are 93 percent, rounded down. Once filled, each call with false takes
// off 20, and at zero it still reports Spent instead of None.
TEST(SuperBombGauge, FifteenRoundsFillItAndItRunsDownToZeroAndNoFurther) {
    using enum SuperBombGauge::Change;
    SuperBombGauge gauge;
    EXPECT_EQ(gauge.addSuperBoomCount(false), None);
    for (int round = 1; round < 15; ++round)
        ASSERT_EQ(gauge.addSuperBoomCount(true), Charged);
    EXPECT_EQ(gauge.percent(), 93);
    EXPECT_EQ(gauge.addSuperBoomCount(true), Filled);
    for (const int percent : {100, 80, 60, 40, 20, 0, 0}) {
        EXPECT_EQ(gauge.percent(), percent);
        EXPECT_EQ(gauge.addSuperBoomCount(false), Spent);
    }
}

} // namespace
} // namespace quillomo
