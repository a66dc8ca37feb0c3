/*
 * Checks the daily sign-in by opening its dialog, tapping the claim button and reading back the
 * day count, the date of the last claim and the coins. Those two saved values and the clock decide
 * what a claim gives, so most tests write them first and then move the clock.
 */
#include "app/data/SaveViews.h"
#include "app/scenes/liveops/EverySignLayer.h"
#include "app/scenes/map/GameHallScene.h"
#include "support/TestApp.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace quillomo {
namespace {

// The coins equal the number of the day, so a total tells which days were paid.
constexpr const char* COINS_BY_DAY = R"({"init": {"1": {"coin": 0}}, "sign": {
    "1": {"item": 2, "count": 1}, "2": {"item": 2, "count": 2}, "4": {"item": 2, "count": 4},
    "7": {"item": [2, 5002], "count": [7, 1]}}})";

/// The date is 1 January 2027.
HarnessOptions signedFor(int day, const std::string& last) {
    return {.save = fmt::format(R"({{"Sign": {{"day": {}, "time": "{}"}}}})", day, last),
            .tables = COINS_BY_DAY,
            .now = DateTime{2027, 1, 1, 9}};
}

void open(TestApp& app) {
    showDialog<EverySignLayer>(app.services());
    app.wait(0.5);
}

int coins(TestApp& app) {
    return ResourceSave(app.dao()).coin();
}

TEST(SignIn, GrantsOnceOnEachOfTwoDaysFromTheMap) {
    TestApp app({.tables = COINS_BY_DAY});
    for (const int day : {1, 2}) {
        app.show<GameHallScene>();
        app.wait(1);
        app.tapPicture("main_ sign.png");
        app.waitFor<EverySignLayer>();
        app.wait(0.5);
        app.tapPicture("sign_btn2.png");
        app.step();

        EXPECT_EQ(app.dao()["Sign"]["day"].get(0), day);
        EXPECT_EQ(app.dao()["Sign"]["time"].get(""), day == 1 ? "20260610" : "20260611");
        EXPECT_EQ(coins(app), day == 1 ? 1 : 3);
        EXPECT_FALSE(app.hasPicture("sign_btn2.png"));
        EXPECT_TRUE(app.hasPicture("sign_seal.png"));
        app.clock.advance(SECONDS_PER_DAY);
        app.restart();
    }
}

TEST(SignIn, OnlyAGapAfterTheEighthClaimStartsTheCycleAnew) {
    struct Case {
        int day;
        const char* last;
        bool gift;
        int dayAfter;
        int coins;
    };
    // On 1 January a last claim on 31 December was yesterday. Up to the eighth claim a gap does no
    // harm: day 3 goes on to 4 after two months. After it a missed day matters: 9 with a last
    // claim on 30 December falls back to 1. Claims eight and nine pay the coins of day 7 again,
    // through another button, and close the dialog.
    for (const Case& given :
         {Case{3, "20261101", false, 4, 4}, Case{6, "20261231", false, 7, 7}, Case{7, "20261220", true, 8, 7},
          Case{8, "20261231", true, 9, 7}, Case{9, "20261230", false, 1, 1}}) {
        SCOPED_TRACE(given.day);
        TestApp app(signedFor(given.day, given.last));
        open(app);
        app.tapPicture(given.gift ? "sign_btn.png" : "sign_btn2.png");
        app.wait(4);

        EXPECT_EQ(app.dao()["Sign"]["day"].get(0), given.dayAfter);
        EXPECT_EQ(coins(app), given.coins);
        EXPECT_EQ(app.find<EverySignLayer>() == nullptr, given.gift);
    }
}

TEST(SignIn, ChestsLeftOpenPastMidnightTakeTheEighthClaim) {
    TestApp app(signedFor(6, "20261231"));
    open(app);
    // The dialog stays open while the clock moves on a day, so the eighth claim uses the button of
    // the first seven. Both claims pay 7 coins, which makes 14.
    for (int claim = 0; claim < 2; ++claim) {
        app.tapPicture("sign_btn2.png");
        app.clock.advance(SECONDS_PER_DAY);
        app.wait(4);
    }
    EXPECT_EQ(coins(app), 14);
}

TEST(SignIn, NothingIsClaimedOfflineOrWithTheDateTurnedBack) {
    TestApp app(signedFor(9, "20270105"));
    open(app);
    EXPECT_FALSE(app.hasPicture("sign_btn.png"));

    // Moves from 1 to 6 January, the day after the saved claim, so the button appears and the
    // network alone stands in the way.
    app.clock.advance(5 * SECONDS_PER_DAY);
    app.native.networkAvailable = false;
    app.step();
    app.tapPicture("sign_btn.png");
    app.waitForText("网络异常", 1);
    EXPECT_EQ(app.dao()["Sign"]["day"].get(0), 9);
    EXPECT_TRUE(app.hasPicture("sign_btn.png"));
}

TEST(SignIn, TapsOnTheLastChestShowAndHideItsContents) {
    TestApp app;
    open(app);
    for (const bool shown : {true, false, true}) {
        app.tapPicture("sign_date7.png");
        app.step();
        EXPECT_EQ(app.hasPicture("pet_tipsFrame1.png"), shown);
    }
}

} // namespace
} // namespace quillomo
