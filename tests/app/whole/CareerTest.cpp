#include "support/Career.h"

#include "app/data/SaveViews.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quillomo {
namespace {

using testing::IsEmpty;

constexpr int LEVEL_COUNT = 120;

TEST(Career, LeadsFromAnEmptySaveThroughEveryLevelToAnExtremeGameWithoutPaying) {
    TestApp app({.title = true, .tutorial = true});
    const CareerReport career = playCareer(app);

    EXPECT_GT(career.days, 7);
    // Missing pictures, effects and rows are logged, and any logged error fails the career; a missing sound
    // row is not logged.
    EXPECT_THAT(career.soundsWithoutRow, IsEmpty());
    EXPECT_EQ(app.native.calls.count("buy("), 0);
    app.restart();
    EXPECT_EQ(SectionSave(app.dao()).getTopSection(), LEVEL_COUNT);
    EXPECT_TRUE(app.dao().RGET("ExtremeOpen", false));
}

} // namespace
} // namespace quillomo
