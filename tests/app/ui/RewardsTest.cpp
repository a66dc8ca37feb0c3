/*
 * Follows rewards and costs from the call to their end: items fly, touches are blocked meanwhile,
 * a currency bar climbs and fades, and the callback fires once. Times are checked closely, since a
 * reward's end and its bar's end are separate moments. The remaining tests cover what is reported
 * to the native side and how item pictures are scaled.
 */
#include "app/ui/Rewards.h"

#include "app/data/ItemId.h"
#include "app/data/SaveViews.h"
#include "app/modules/Statistics.h"
#include "app/ui/CurrencyBar.h"
#include "app/ui/ItemViews.h"
#include "app/ui/myTool.h"
#include "support/TestApp.h"

namespace quillomo {
namespace {

constexpr Vec2 SPOT{100, 300};

TEST(Rewards, BlockTouchesUntilTheLastItemHasLanded) {
    TestApp app;
    int taps = 0;
    int ends = 0;
    creButton(app.services(), app.scene(), "confirm_btn.png", SPOT, [&taps] { ++taps; });
    showReward(app.services(), {{ItemId::DIAMOND, 5}, {ItemId::RAINBOW, 2}}, {.fn = [&ends] { ++ends; }});
    EXPECT_TRUE(app.hasText(":2"));

    // At 1.2 s the second item is still on its way, so the tap is swallowed and nothing has ended;
    // at 1.4 s the callback has come and the button works again.
    app.wait(1.2);
    app.tap(SPOT);
    EXPECT_EQ(taps + ends, 0);
    app.wait(0.2);
    EXPECT_EQ(ends, 1);
    app.tap(SPOT);
    EXPECT_EQ(taps, 1);
    // Only the button is left, so the reward has cleared away all it added to the scene.
    EXPECT_EQ(app.scene().children().size(), 1U);
}

TEST(Rewards, ASingleItemFliesAtOnceWhereAListOfOneWaitsItsTurn) {
    for (const bool single : {true, false}) {
        TestApp app;
        int ends = 0;
        RewardList rewards{{ItemId::COIN, 5}};
        rewards.single = single;
        showReward(app.services(), rewards, {.bars = {ItemId::COIN}, .fn = [&ends] { ++ends; }});
        app.wait(1);
        EXPECT_EQ(ends, single ? 1 : 0);
        // The bar waits 1.6 s, and 0.3 s more for each item of a list.
        app.wait(0.9);
        // At 1.9 s the bar of the single item has gone, after 0.01 + 1.6 + 0.15 = 1.76 s. The list
        // of one adds 0.3 s and keeps its bar until about 2.06 s.
        EXPECT_EQ(app.find<CurrencyBar>() == nullptr, single);
    }
}

TEST(Rewards, AnEmptyListShowsNothingAndStillEnds) {
    TestApp app;
    int ends = 0;
    // The callback must come even with nothing to show, or a caller that goes on from it would
    // hang.
    showReward(app.services(), RewardList{}, {.bars = {ItemId::COIN}, .fn = [&ends] { ++ends; }});
    EXPECT_TRUE(app.scene().children().empty());
    app.wait(3);
    EXPECT_EQ(ends, 1);
}

TEST(Rewards, ABarClimbsToTheSavedAmountAndIsSharedByTheNextReward) {
    TestApp app;
    const ResourceSave saved(app.dao());
    saved.setCoin(0);
    const auto reward = [&app] {
        showReward(app.services(), Reward{ItemId::COIN, 500}, {.bars = {ItemId::COIN}});
    };
    reward();
    // Saved only after the reward is shown, so the bar starts from 0 and has 500 to climb.
    saved.setCoin(500);
    const NodeRef bar(app.find<CurrencyBar>());
    app.step(3);
    // Each step covers a tenth of what is missing: 50 of 500, 45 of 450, then 40.5 of 405, rounded
    // to 41.
    EXPECT_EQ(bar->figure(), 50 + 45 + 41);

    app.wait(1.5);
    // The second reward comes shortly before the bar would fade and starts its wait anew. The same
    // bar is therefore still there 1.5 s later, and gone 1.8 s after this call.
    reward();
    app.wait(1.5);
    EXPECT_EQ(bar->figure(), 500);
    app.wait(0.3);
    EXPECT_EQ(app.find<CurrencyBar>(), nullptr);
}

TEST(Rewards, ABarTakesAHundredthOfASecondToShowBeforeItsWaitAndItsFade) {
    TestApp app;
    showReward(app.services(), Reward{ItemId::COIN, 500}, {.bars = {ItemId::COIN}});
    const NodeRef bar(app.find<CurrencyBar>());
    // 0.01 s, 1.6 s and 0.15 s: at 1.75 s a last trace of it is left.
    app.wait(1.75);
    ASSERT_TRUE(bar);
    EXPECT_GT(bar->opacity(), 0);
    // About 0.14 s of the 0.15 s fade have passed, which leaves near a fifteenth of 255, or 17;
    // the bound is 31.
    EXPECT_LT(bar->opacity(), 255 / 8);
    app.step();
    EXPECT_FALSE(bar);
}

TEST(Rewards, AGainLandsWithASoundAndASpendWithout) {
    for (const bool gain : {false, true}) {
        TestApp app;
        int ends = 0;
        showCost(app.services(), {.id = ItemId::COIN, .gain = gain, .pos = SPOT, .fn = [&ends] { ++ends; }});
        // A gain starts its flight at the given position, while a spend starts somewhere else.
        EXPECT_EQ(app.scene().children().front()->position() == SPOT, gain);
        app.wait(1);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(app.timesPlayed(sounds::COIN) > 0, gain);
        EXPECT_TRUE(app.scene().children().empty());
    }
}

TEST(Rewards, AreReportedItemByItem) {
    TestApp app;
    const CallList& calls = app.native.calls;
    reportRewards(app.services(), {{ItemId::DIAMOND, 50}, {102, 2}});
    // Diamonds are reported as currency, other items as goods with their id and count.
    EXPECT_EQ(calls.count("umengBonusCoin(50, 1)"), 1);
    EXPECT_EQ(calls.count("umengBonusGoods(102, 2, 0, 1)"), 1);

    reportRewards(app.services(), {{ItemId::DIAMOND, 60}}, {.type = AnalyticsKind::Pay, .cash = 6});
    EXPECT_EQ(calls.count("umengEvent(pay, 6)"), 1);
    // The last figure is the price of one piece: 6 in cash over 60 diamonds is 0.1.
    EXPECT_EQ(calls.count("umengPay(6, 10, 1, 60, 0.1)"), 1);

    // The cash is shared out over the items of a list only; a single item is reported at its price.
    RewardList single{{ItemId::RAINBOW, 2}};
    single.single = true;
    reportRewards(app.services(), single, {.type = AnalyticsKind::Pay, .cash = 6});
    ASSERT_EQ(getPropPrice(app.services(), ItemId::RAINBOW), 10);
    // Sharing the cash would give 6 / 2 = 3 for each piece; the item's own price of 10 is reported
    // instead.
    EXPECT_EQ(calls.count("umengPay(6, 10, 5005, 2, 10)"), 1);
}

TEST(Items, HaveTheScaleOfTheirKindAndAStandIn) {
    TestApp app;
    const auto scale = [&app](int id, std::optional<float> ball = {}, std::optional<float> other = {}) {
        return getPropSpr(app.services(), id, ball, other)->scale().x;
    };
    // For 1003 the first override replaces 0.54 outright and the second is ignored. The other
    // three ids keep their own scale whatever is passed here.
    EXPECT_EQ(scale(1003, {}, 2), 0.54F);
    EXPECT_EQ(scale(1003, 0.8F), 0.8F);
    EXPECT_EQ(scale(5006, 2), 0.64F);
    EXPECT_EQ(scale(7002, 2, 2), 0.2F);
    EXPECT_EQ(scale(5001, 2), 1);

    // An unknown id borrows the icon of 5001 and logs an error, so the caller still gets a
    // picture.
    EXPECT_EQ(getPropIcon(app.services(), 77), getPropIcon(app.services(), 5001));
    EXPECT_EQ(app.log.errors(), std::vector<std::string>{"ID为77找不到"});
    app.log.clear();
}

} // namespace
} // namespace quillomo
