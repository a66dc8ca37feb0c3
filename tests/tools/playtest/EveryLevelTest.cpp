#include "app/data/LevelTables.h"
#include "playtest/Game.h"

#include <gtest/gtest.h>

namespace quillomo {
namespace {

constexpr int LEVEL_COUNT = 120;
constexpr int LEVELS_IN_A_TEST = 10;

class TenLevels : public testing::TestWithParam<int> {};

TEST_P(TenLevels, ArePlayedToTheirEndsAndEveryWinEarnsAStar) {
    for (int level = GetParam(); level < GetParam() + LEVELS_IN_A_TEST; ++level) {
        const auto [outcome, fault] = playGame({.level = level});
        EXPECT_EQ(fault, "") << "level " << level;
        EXPECT_EQ(outcome.stars > 0, outcome.end == GameEnd::Won) << "level " << level;
    }
}

INSTANTIATE_TEST_SUITE_P(From, TenLevels, testing::Range(1, LEVEL_COUNT, LEVELS_IN_A_TEST));

TEST(ExtremeMode, EndsEvenForACarefulPlayer) {
    const auto [outcome, fault] = playGame({.level = EXTREME_LEVEL});
    EXPECT_EQ(fault, "");
    EXPECT_GT(outcome.score, 0);
}

// The chaotic player of this seed once stalled these levels: it paused and tapped an item to buy within the
// new group's touch delay.
TEST(ChaoticPlay, StallsNoLevelThatItOnceStalled) {
    for (const int level : {18, 27, 31, 58})
        EXPECT_EQ(playGame({.level = level, .seed = 5017, .player = Player::Chaos}).fault, "")
            << "level " << level;
}

} // namespace
} // namespace quillomo
