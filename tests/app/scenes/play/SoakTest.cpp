#include "support/Soak.h"

#include <gtest/gtest.h>

#include <set>

namespace quillomo {
namespace {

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

} // namespace
} // namespace quillomo
