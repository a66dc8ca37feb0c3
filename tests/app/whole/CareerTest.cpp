#include "support/Career.h"

#include "app/data/SaveViews.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace quillomo {
namespace {

constexpr int LEVEL_COUNT = 120;

TEST(Career, LeadsFromAnEmptySaveThroughEveryLevelToAnExtremeGameWithoutPaying) {
    TestApp app({.title = true, .tutorial = true});
    const CareerReport career = playCareer(app);

    EXPECT_GT(career.days, 7);
    EXPECT_EQ(app.native.calls.count("buy("), 0);
    app.restart();
    EXPECT_EQ(SectionSave(app.dao()).getTopSection(), LEVEL_COUNT);
    EXPECT_TRUE(app.dao().RGET("ExtremeOpen", false));
}

} // namespace
} // namespace quillomo
