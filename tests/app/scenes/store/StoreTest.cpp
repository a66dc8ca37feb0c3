/*
 * Drives the shop through its buttons and checks what each purchase leaves in the save. Every app
 * here but one takes its prices from one small table, so the expected balances are sums over it
 * and the fixture's opening stock. Payments run through the recorded native layer, where a test
 * can refuse a purchase or hold back its reply, and the recorded calls show which product was
 * asked for and what was reported.
 */
#include "app/scenes/store/BuyConfirm.h"
#include "app/scenes/store/DiamondTopUp.h"
#include "app/scenes/store/ShopFixture.h"
#include "app/scenes/store/StoreScene.h"

namespace quillomo {
namespace {

// The entries sit on the edges of the rules. Package 5021 costs exactly the 100 diamonds in stock
// and 5022 one more. The zero price marks a coin pack that is not shown. The give list is shorter
// than the price list, so 30 buys 300 + 50 diamonds while 6 buys a plain 60.
constexpr const char* PRICES = R"({
    "quick_add": {"1": {"price": [30, 6], "count": [300, 60], "give": [50]},
                  "2": {"price": [10, 0, 60], "count": [1000, 1, 7000]},
                  "3": {"price": [8], "count": [25]}},
    "quick_add2": {"1": {"price": [20], "count": [200], "give": null}},
    "package_list": {"5021": {"prop_id": [2, 3, 5005], "count": [500, 5, 2]}},
    "store": {"5021": {"price": [100]}, "5022": {"price": [101]},
              "5001": {"price": [11, 77], "count": [1, 8]}, "5003": {"rmb": [2.5]}}})";

class Store : public testing::Test {
protected:
    // Steps the app twice before returning, so that a test can look for the store's pictures
    // straight away.
    void open(StoreTab tab) {
        app.services().navigation.openStore(tab);
        app.step(2);
    }

    ShopApp app{{.tables = PRICES}};
};

// The refused package comes first, at 101 diamonds against 100, and must leave the balance alone.
// The balances are read after a restart, which proves they were saved: 500 coins, and 12 + 5 = 17
// points of stamina.
TEST_F(Store, APackageIsConfirmedAndMayTakeTheLastDiamond) {
    open(StoreTab::Packages);
    app.choose("store_package_name2.png");
    app.choose("confirm_btn.png");
    EXPECT_TRUE(app.hasPicture("tips_title1.png"));
    app.choose("com_closeBtn.png");
    app.choose("com_closeBtn.png");
    EXPECT_EQ(app.stock().diamond(), 100);

    app.choose("store_package_name1.png");
    app.choose("confirm_btn.png");
    EXPECT_FALSE(app.find<BuyConfirm>());
    app.restart();
    EXPECT_EQ(app.stock().diamond(), 0);
    EXPECT_EQ(app.stock().coin(), 500);
    EXPECT_EQ(app.stock().ap(), 17);
    EXPECT_EQ(app.owned(ItemId::RAINBOW), 2);
}

// The bag is credited at once, 30 + 8 = 38, but the number on screen follows only when the flight
// lands. That is why the first tap is a bare tapText: choose would wait before the check.
TEST_F(Store, AnItemIsCountedWhenItLandsAndItsFlightSurvivesAChangeOfTab) {
    BagSave(app.dao()).setNum(ItemId::RANGE_BOMB, 30);
    open(StoreTab::Items);
    app.tapText("77");
    EXPECT_EQ(app.owned(ItemId::RANGE_BOMB), 38);
    EXPECT_FALSE(app.hasText("38"));
    app.wait(1);
    EXPECT_TRUE(app.hasText("38"));
    EXPECT_TRUE(app.hasText("23"));

    // The tab changes while this flight may still be under way, and the count must still reach 39.
    // The diamonds go 100 - 77 - 11 = 12, too few for another 77.
    app.tapText("11");
    app.choose("金币");
    app.wait(1);
    app.choose("道具");
    EXPECT_TRUE(app.hasText("39"));
    app.choose("77");
    EXPECT_TRUE(app.hasPicture("tips_title1.png"));
    EXPECT_EQ(app.stock().diamond(), 12);
    // The last figure is the price of one piece, 77 / 8 = 9.625.
    EXPECT_EQ(app.native.calls.count("umengBuy(5001, 8, 9.625)"), 1);
}

// Pack 2 is left out, yet pack 3 keeps its own picture. One coin pack and one stamina pack are
// paid for, 100 - 10 - 8 = 82, and the try during the unlimited hour costs nothing.
TEST_F(Store, PacksKeepTheirNumbersAndStaminaIsNotSoldWhileUnlimited) {
    open(StoreTab::Coins);
    EXPECT_FALSE(app.hasPicture("add_coin_2.png"));
    EXPECT_GT(app.findPicture("add_coin_3.png")->worldPosition().y,
              app.findPicture("add_coin_1.png")->worldPosition().y);
    app.choose("add_buyBtn.png");
    EXPECT_EQ(app.stock().coin(), 1000);

    app.choose("体力");
    app.choose("add_buyBtn.png");
    InfiniteSave(app.dao()).setEnd(localDateTime(app.clock.now() + 3600));
    app.choose("add_buyBtn.png");
    EXPECT_TRUE(app.hasText("体力无限状态中无法购买"));
    app.back();
    EXPECT_TRUE(app.find<GameHallScene>());
    EXPECT_EQ(app.stock().ap(), 37);
    EXPECT_EQ(app.stock().diamond(), 82);
}

TEST_F(Store, ATopUpIsGrantedOnlyWhenPaidEvenAfterItHasClosed) {
    open(StoreTab::Packages);
    app.choose("我的钻石");
    app.native.refusePurchases = true;
    app.choose("6元");
    EXPECT_EQ(app.stock().diamond(), 100);
    app.native.refusePurchases = false;
    app.choose("6元");
    EXPECT_EQ(app.stock().diamond(), 160);

    // With the reply held, both the window and the store are gone before the payment is answered,
    // so the grant cannot depend on either: 160 + 350 = 510. The recharge total is 6 + 30, without
    // the refused attempt.
    app.native.holdReplies = true;
    app.choose("30元");
    app.choose("com_closeBtn.png");
    ASSERT_FALSE(app.find<DiamondTopUp>());
    app.back();
    EXPECT_FALSE(app.find<StoreScene>());
    app.releaseReplies();
    EXPECT_EQ(app.native.calls.count("buy(1005)"), 1);
    EXPECT_EQ(app.stock().diamond(), 510);
    EXPECT_EQ(app.dao().RGET("recharge", 0.0), 36);
}

// The refused try keeps the window open for a second one. Closing it while that payment is pending
// must not run the closed callback, so the outcome is exactly one "bought".
TEST(StoreOnAndroid, ItemsInPlayAndDiamondsHaveTheirOwnProducts) {
    ShopApp app({.tables = PRICES, .settings = {.platform = PlatformName::Android}});
    const int before = app.owned(ItemId::HUMMINGBIRD);
    std::string outcome;
    app.services().navigation.buyProp(
        ItemId::HUMMINGBIRD, [&] { outcome += "bought"; }, [&] { outcome += "closed"; });
    app.native.refusePurchases = true;
    app.choose("confirm_btn.png");
    EXPECT_TRUE(app.hasText("支付失败"));
    app.native.refusePurchases = false;
    app.native.holdReplies = true;
    app.choose("confirm_btn.png");
    app.choose("com_closeBtn.png");
    app.releaseReplies();
    EXPECT_EQ(outcome, "bought");
    EXPECT_EQ(app.native.calls.count("buy(2003)"), 2);
    EXPECT_EQ(app.owned(ItemId::HUMMINGBIRD), before + 1);
    EXPECT_EQ(app.dao().RGET("recharge", 0.0), 2.5);

    app.services().navigation.showDiamondTopUp(StockPlaces::Map, false);
    app.choose("20元");
    EXPECT_EQ(app.native.calls.count("buy(2010)"), 1);
    EXPECT_EQ(app.stock().diamond(), 300);
}

TEST(BuyConfirm, TheDescriptionLeavesTheQuestionAndTheProductInSight) {
    for (const float width : {640.F, 768.F, 852.F}) {
        TestApp app({.width = width});
        app.services().navigation.buyProp(ItemId::RAINBOW, {}, {});
        app.wait(0.3);
        app.tapPicture("confirm_tips.png");
        const Rect bubble = app.findPicture("pet_tipsFrame1.png")->worldBounds();
        // An intersection equal to the bubble means that the bubble lies wholly on the screen.
        EXPECT_TRUE(Rect(screenSize(app.services())).intersection(bubble) == bubble) << width;
        for (const char* picture : {"confirm_txt.png", "com_item_bg.png", "ready_name_5005.png"}) {
            EXPECT_TRUE(bubble.intersection(app.findPicture(picture)->worldBounds()).size().isEmpty())
                << picture << " at " << width;
        }
    }
}

// The unit price is money over diamonds with the bonus counted: 30 / 350 is 0.0857, reported as
// 0.086. A refused payment reports nothing.
TEST(StoreReports, ARealMoneyTopUpIsReportedAsPayWithItsUnitPriceToThreeDecimals) {
    struct Case {
        PlatformName platform;
        const char* button;
        bool refused;
        std::vector<std::string> reports;
    };
    const std::vector<Case> cases{
        {PlatformName::Ios, "30元", false, {"umengEvent(pay, 30)", "umengPay(30, 10, 1, 350, 0.086)"}},
        {PlatformName::Ios, "30元", true, {}},
        {PlatformName::Android, "20元", false, {"umengEvent(pay, 20)", "umengPay(20, 10, 1, 200, 0.1)"}},
    };
    for (const Case& sale : cases) {
        ShopApp app({.tables = PRICES, .settings = {.platform = sale.platform}});
        app.native.refusePurchases = sale.refused;
        app.services().navigation.showDiamondTopUp(StockPlaces::Map, false);
        app.choose(sale.button);

        std::vector<std::string> reports;
        std::ranges::copy_if(app.native.calls, std::back_inserter(reports),
                             [](const std::string& call) { return call.starts_with("umeng"); });
        EXPECT_EQ(reports, sale.reports) << sale.button;
    }
}

} // namespace
} // namespace quillomo
