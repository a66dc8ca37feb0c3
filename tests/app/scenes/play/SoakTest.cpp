#include "support/Soak.h"

#include "app/data/DAO.h"
#include "app/scenes/play/GameScene.h"
#include "support/AppHarness.h"
#include "support/FieldPicture.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace quillomo {
namespace {

/// All that play has come to: the time, the round's phase, the field, the score, the limit and the save.
std::string digestOf(AppHarness& app, GameScene& scene) {
    const PlayContext& play = scene.play();
    const PlayState& state = play.state;
    const RoundPhases& phases = state.phases;
    const LevelRules& rules = play.rules;
    const auto& group = scene.fall().tbFallBall();
    return fmt::format(
        "step {} round {} phase {} item {} paused {} dialog {} touch {} clock {} win {} fall {} "
        "ended {} lost {} held {} revive {} pet {} stage {} skills {} score {} left {} group {}\n{}{}",
        app.director().seconds(), state.nFallCycle, static_cast<int>(phases.phase()),
        static_cast<int>(phases.item()), phases.isPaused(), phases.isDialogOpen(), phases.touchEnabled(),
        phases.clockRuns(), static_cast<int>(state.win), phases.isGroupFalling(), phases.isPlayEnded(),
        phases.isLost(), phases.isRoundHeld(), phases.isReviveDue(), phases.isPetPhase(), state.nDifficulty,
        state.tbPetSkillInventory, rules.score().now_score(), rules.limit().left(),
        group ? group->descent() : -1.0, pictureOf(play.field), app.dao().text());
}

/// The digest of the game at the start of each round, and at its end.
std::vector<std::string> playRecorded(std::uint32_t seed) {
    std::vector<std::string> digests;
    const ChaosReport report = playSoakGame(seed, [&digests](AppHarness& app, GameScene& scene) {
        return app.director().everyStep([&digests, &app, &scene, round = -1]() mutable {
            if (std::exchange(round, scene.play().state.nFallCycle) != round)
                digests.push_back(digestOf(app, scene));
        });
    });
    digests.push_back(
        fmt::format("end {} after {} rounds: {}", static_cast<int>(report.end), report.rounds, report.fault));
    return digests;
}

// The tool `soak` plays as many more as one likes.
TEST(Soak, RandomPlayKeepsEveryRuleAndReachesBothEnds) {
    std::set<ChaosEnd> ends;
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        const ChaosReport report = playSoakGame(seed);
        EXPECT_EQ(report.fault, "") << "seed " << seed;
        ends.insert(report.end);
    }
    EXPECT_TRUE(ends.contains(ChaosEnd::Won));
    EXPECT_TRUE(ends.contains(ChaosEnd::Lost));
}

// Each of these once let the group be steered, or the clock stand, while an item waited: a pause, a purchase
// and the new group's touch delay met within a fraction of a second.
TEST(Soak, SeedsThatOnceBrokeAnItemsRoundPlayCleanly) {
    for (const std::uint32_t seed : {200063U, 900929U, 901022U})
        EXPECT_EQ(playSoakGame(seed).fault, "") << "seed " << seed;
}

// The same seed and the same touches lead, round by round, to the same play and the same save.
TEST(Soak, AGamePlayedTwiceWithTheSameTouchesComesToTheSameStateEveryRound) {
    for (const std::uint32_t seed : {4U, 200063U}) {
        const std::vector<std::string> first = playRecorded(seed);
        const std::vector<std::string> second = playRecorded(seed);
        EXPECT_GT(first.size(), 5U) << "seed " << seed;
        ASSERT_EQ(first.size(), second.size()) << "seed " << seed;
        for (std::size_t round = 0; round < first.size(); ++round)
            EXPECT_EQ(first[round], second[round]) << "seed " << seed << ", round " << round;
    }
}

} // namespace
} // namespace quillomo
