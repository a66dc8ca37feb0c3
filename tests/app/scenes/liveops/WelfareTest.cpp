/*
 * Opens the offer shown when stamina runs short and checks how each way of answering it sets the
 * end of the unlimited period. The fixture leaves 3 stamina, late on the last day of a month, so
 * that both the refill and the date arithmetic show.
 */
#include "app/data/SaveViews.h"
#include "app/modules/Navigation.h"
#include "app/scenes/liveops/WelfareLayer.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <optional>

namespace quillomo {
namespace {

constexpr DateTime LATE{2026, 5, 31, 23, 40, 5};
constexpr DateTime NEXT_MORNING{2026, 6, 1, 9, 0, 0};

class WelfareApp : public TestApp {
public:
    explicit WelfareApp(PlatformName platform = PlatformName::Android, const std::string& tables = {})
        : TestApp({.tables = tables, .settings = {.platform = platform}, .now = LATE}) {
        ResourceSave(dao()).setAp(3);
        services().navigation.showShortage(ShortageKind::Stamina);
        step();
    }

    [[nodiscard]] std::optional<DateTime> end() const { return InfiniteSave(dao()).end(); }
    [[nodiscard]] bool isOpen() const { return find<WelfareLayer>() != nullptr; }
};

TEST(Welfare, EachAnswerRefillsStaminaAndSetsItsPeriod) {
    struct Case {
        const char* button;
        bool running;
        DateTime end;
    };
    // The men1 answer gives ten years from now even if a period is running. Without one, men2 adds
    // a day and men3 an hour, written here without a carry, hence 32 May and 24 o'clock. With one,
    // both end a day after NEXT_MORNING.
    for (const Case& given :
         {Case{"men1", true, {2036, 5, 31, 23, 40, 5}}, Case{"men2", false, {2026, 5, 32, 23, 40, 5}},
          Case{"men2", true, {2026, 6, 2, 9, 0, 0}}, Case{"men3", false, {2026, 5, 31, 24, 40, 5}},
          Case{"men3", true, {2026, 6, 2, 9, 0, 0}}}) {
        SCOPED_TRACE(given.button);
        WelfareApp app;
        // Set once the offer is open, so the answer has to read the running period at the tap.
        if (given.running)
            InfiniteSave(app.dao()).setEnd(NEXT_MORNING);
        app.tapNamed(given.button);
        app.wait(3);

        EXPECT_EQ(app.end(), given.end);
        EXPECT_EQ(ResourceSave(app.dao()).ap(), 30);
        EXPECT_EQ(app.dao().RGET("isFirstAp", 0), 1);
        EXPECT_FALSE(app.dao().has("recharge"));
        EXPECT_FALSE(app.isOpen());
    }
}

TEST(Welfare, StaysOpenAfterARefusalAndClosingGivesTheFreeHour) {
    WelfareApp app;
    app.native.refusePurchases = true;
    app.tapNamed("men1");
    app.step(3);
    app.pressBack();
    EXPECT_TRUE(app.isOpen());
    EXPECT_EQ(app.end(), std::nullopt);
    // Stamina is full although the purchase was refused and no period was set.
    EXPECT_EQ(ResourceSave(app.dao()).ap(), 30);

    app.tapPicture("com_closeBtn.png");
    EXPECT_EQ(app.end(), (DateTime{2026, 5, 31, 24, 40, 5}));
    EXPECT_FALSE(app.isOpen());
}

TEST(Welfare, APurchaseIsGrantedAfterTheOfferHasClosed) {
    WelfareApp app;
    app.native.holdReplies = true;
    app.tapNamed("men1");
    app.tapPicture("com_closeBtn.png");
    app.native.holdReplies = false;
    app.step(3);
    // Closing has already given the free hour; the late reply must still replace it with ten
    // years. A missing end would read as 2026 and fail.
    EXPECT_EQ(app.end().value_or(LATE).year, 2036);
}

TEST(Welfare, ThePlatformAndTheVersionsChooseOffersAndPrices) {
    const std::string tables = R"({"welfareData": {"1": {"new_num_1": 11}, "2": {"new_num_1": 22}}})";
    // Android takes its price from row 2, but from row 1 once row 2 carries version 3.
    EXPECT_TRUE(WelfareApp(PlatformName::Android, tables).hasText("22元"));
    EXPECT_TRUE(
        WelfareApp(PlatformName::Android, R"({"welfareData": {"1": {"new_num_1": 11}, "2": {"version": 3}}})")
            .hasText("11元"));
    const WelfareApp ios(PlatformName::Ios, tables);
    EXPECT_TRUE(ios.hasText("11元"));
    EXPECT_EQ(ios.findNamed("men2"), nullptr);
}

} // namespace
} // namespace quillomo
