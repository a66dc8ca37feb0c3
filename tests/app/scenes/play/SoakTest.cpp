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

} // namespace
} // namespace quillomo
