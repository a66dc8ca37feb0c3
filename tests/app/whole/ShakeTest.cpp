#include "support/Shaker.h"

#include <gtest/gtest.h>

namespace quillomo {
namespace {

constexpr int STEPS = 10000;

class Shaking : public testing::TestWithParam<std::uint32_t> {};

// "soak shake" runs as many more as one likes.
TEST_P(Shaking, BreaksNothing) {
    EXPECT_EQ(shakeApp(GetParam(), STEPS).fault, "");
}

INSTANTIATE_TEST_SUITE_P(FromEachKindOfSave, Shaking, testing::Values(1, 2, 3, 4));

// A double tap opens the skipping of a task and confirms it, which charges a little later.
TEST(Shaking, ChargesAfterAConfirmationOnlyAsTheGameDoes) {
    EXPECT_EQ(shakeApp(110112, 21600).fault, "");
}

/// Seeds at which "soak shake" once found a fault, shaken as long as it shakes them.
class ShakingAgain : public testing::TestWithParam<std::uint32_t> {};

TEST_P(ShakingAgain, BreaksNothing) {
    EXPECT_EQ(shakeApp(GetParam(), 20000).fault, "");
}

// A replay chosen on the pause panel and closed again: a spotlight on the panel, and a wait under a layer
// that took every touch of the paused level.
INSTANTIATE_TEST_SUITE_P(ReplayLeftOnThePausePanel, ShakingAgain, testing::Values(100508, 100333));

} // namespace
} // namespace quillomo
