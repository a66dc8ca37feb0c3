/*
 * Plays through the dialogs that open when something runs short. The revive dialog must end in
 * exactly one of two outcomes, paid or given up, while its countdown is held by other windows or a
 * pending purchase. Offer opens it and counts both callbacks, so a double or missing outcome shows
 * at once. The top-up dialogs are checked for where their button leads and when they stay open.
 */
#include "app/ui/dialogs/ShortageDialog.h"

#include "app/data/SaveViews.h"
#include "app/scenes/liveops/WelfareLayer.h"
#include "app/scenes/store/DiamondTopUp.h"
#include "app/scenes/store/StoreScene.h"
#include "support/TestApp.h"

namespace quillomo {
namespace {

/// A revive dialog, and how often each of its outcomes came.
struct Offer {
    TestApp app;
    int paid = 0;
    int gaveUp = 0;

    // Saves the diamonds before the dialog opens. The callbacks hold this, so an Offer must stay
    // where it was built while its dialog can still call them.
    explicit Offer(int diamonds, PlatformName platform = PlatformName::Linux)
        : app({.settings = {.platform = platform}}) {
        ResourceSave(app.dao()).setDiamond(diamonds);
        showTipsSupplement(
            app.services(),
            {.type = ShortageKind::Revive, .fn = [this] { ++paid; }, .fn2 = [this] { ++gaveUp; }});
        app.wait(0.5);
    }

    void confirm() { app.tapPicture("tips_btn.png"); }
    void close() { app.tapPicture("com_closeBtn.png"); }
    [[nodiscard]] int diamonds() const { return ResourceSave(app.dao()).diamond(); }
    [[nodiscard]] std::pair<int, int> outcome() const { return {paid, gaveUp}; }
};

constexpr std::pair UNDECIDED{0, 0};
constexpr std::pair PAID{1, 0};
constexpr std::pair GAVE_UP{0, 1};

TEST(ReviveDialog, GivesUpAfterTenSecondsOrOnClose) {
    Offer waited(100);
    EXPECT_TRUE(waited.app.hasText("消除最底下三行，复活继续游戏"));
    // With the 0.5 s of the constructor, 9.5 s have gone and the display reads 1s; the next second
    // passes ten and gives up.
    waited.app.wait(9);
    EXPECT_TRUE(waited.app.hasText("1s"));
    EXPECT_EQ(waited.outcome(), UNDECIDED);
    waited.app.wait(1);
    EXPECT_EQ(waited.outcome(), GAVE_UP);
    EXPECT_FALSE(waited.app.hasText("复活"));

    Offer closed(100);
    closed.close();
    // Waiting beyond the countdown shows that closing also stops it: giving up is counted once,
    // not twice.
    closed.app.wait(12);
    EXPECT_EQ(closed.outcome(), GAVE_UP);
    EXPECT_EQ(closed.diamonds(), 100);
}

TEST(ReviveDialog, TakesFiftyDiamonds) {
    // Exactly the price of 50, so the smallest amount that suffices; the 12 s afterwards prove
    // that a paid dialog no longer times out.
    Offer offer(50);
    offer.confirm();
    offer.app.wait(12);
    EXPECT_EQ(offer.outcome(), PAID);
    EXPECT_EQ(offer.diamonds(), 0);
    EXPECT_EQ(offer.app.native.calls.count("umengBuy(5100, 1, 50)"), 1);
}

TEST(ReviveDialog, HoldsTheCountdownWhileDiamondsAreLacking) {
    Offer offer(49);
    offer.app.wait(3);
    // One diamond short, so the button opens the top-up window instead of paying. The 20 s spent
    // under that window do not count.
    offer.confirm();
    offer.app.wait(20);
    EXPECT_TRUE(offer.app.hasText("立即补充"));

    offer.close();
    // Three whole seconds were counted before the hold, and the half second on top is lost. The
    // rest therefore runs a full 7 s: undecided after 6.8 s, given up by 7.2 s.
    EXPECT_TRUE(offer.app.hasText("7s"));
    offer.app.wait(6.8);
    EXPECT_EQ(offer.outcome(), UNDECIDED);
    offer.app.wait(0.4);
    EXPECT_EQ(offer.outcome(), GAVE_UP);
    EXPECT_EQ(offer.diamonds(), 49);
}

TEST(ReviveDialog, WaitsUnderTheTopUpAndThenTakesTheNewDiamonds) {
    Offer offer(0);
    offer.confirm();
    offer.app.wait(0.5);
    offer.app.tapText("立即补充");
    offer.app.wait(20);
    ASSERT_NE(offer.app.find<DiamondTopUp>(), nullptr);
    ResourceSave(offer.app.dao()).setDiamond(60);
    // Two windows lie over the revive dialog, the diamond shop and the offer that led to it, and
    // each needs its own close.
    for (int window = 0; window < 2; ++window) {
        offer.close();
        offer.app.wait(0.5);
    }
    offer.confirm();
    // The balance is read again at the press: 60 - 50 leaves 10.
    EXPECT_EQ(offer.outcome(), PAID);
    EXPECT_EQ(offer.diamonds(), 10);
}

TEST(ReviveDialog, IgnoresBothButtonsWhileAPurchaseIsPending) {
    Offer offer(0, PlatformName::Android);
    // Holding the reply keeps the purchase open. Meanwhile the countdown stands still, and a
    // second confirm must not buy again, as the single buy call below shows.
    offer.app.native.holdReplies = true;
    offer.confirm();
    offer.app.wait(15);
    offer.close();
    offer.confirm();
    EXPECT_EQ(offer.outcome(), UNDECIDED);

    offer.app.native.holdReplies = false;
    offer.app.wait(15);
    EXPECT_EQ(offer.outcome(), PAID);
    EXPECT_EQ(offer.app.native.calls.count("buy(2006)"), 1);
    EXPECT_EQ(offer.app.dao().RGET("recharge", 0.0), 5);
}

TEST(ReviveDialog, CountsOnAfterARefusedPurchase) {
    Offer offer(100, PlatformName::Android);
    offer.app.native.refusePurchases = true;
    // The 100 diamonds would cover the price, yet on Android the button starts a purchase. Its
    // refusal leaves the dialog open with the countdown running.
    offer.confirm();
    offer.app.wait(11);
    EXPECT_EQ(offer.outcome(), GAVE_UP);
    EXPECT_EQ(offer.app.native.calls.count("umengPay"), 0);
}

TEST(ReviveDialog, APaymentIsReportedEvenWhenTheScreenHasGone) {
    Offer offer(0, PlatformName::Android);
    offer.app.native.holdReplies = true;
    offer.confirm();
    // The dialog goes with its scene while the reply is still out. When the reply comes, neither
    // callback may run, but the payment must still be reported.
    offer.app.director().replaceScene(std::make_shared<Scene>(offer.app.director()));
    offer.app.step(2);
    offer.app.native.holdReplies = false;
    offer.app.wait(1);
    EXPECT_EQ(offer.outcome(), UNDECIDED);
    EXPECT_EQ(offer.app.native.calls.count("umengPay"), 1);
}

TEST(TopUpDialog, ConfirmCallsTheCallersActionAndClosesUnlessToldToStay) {
    for (const bool closes : {true, false}) {
        TestApp app;
        std::string calls;
        showTipsSupplement(app.services(), {.type = ShortageKind::Coins,
                                            .fn = [&calls] { calls += "fn"; },
                                            .fn2 = [&calls] { calls += "fn2"; },
                                            .windowClose = closes});
        app.wait(0.5);
        app.tapText("立即补充");
        // Only fn belongs to the button; fn2 stays uncalled whether or not the dialog closes.
        EXPECT_EQ(calls, "fn");
        EXPECT_EQ(app.hasText("立即补充"), !closes);
    }
}

TEST(TopUpDialog, LeadsToTheStoresTabOfWhatIsLacking) {
    for (const ShortageKind kind : {ShortageKind::Coins, ShortageKind::Stamina}) {
        // Without this entry the first lack of stamina would open no dialog, so there would be no
        // button to tap.
        TestApp app({.save = R"({"isFirstAp": 1})"});
        showTipsSupplement(app.services(), {.type = kind});
        app.wait(0.5);
        app.tapText("立即补充");
        app.waitFor<StoreScene>(1);
        app.wait(1);
        EXPECT_EQ(app.hasPicture("add_coin_1.png"), kind == ShortageKind::Coins);
        EXPECT_EQ(app.hasPicture("add_ap_1.png"), kind == ShortageKind::Stamina);
    }
}

TEST(TopUpDialog, TheFirstLackOfStaminaShowsNoDialog) {
    for (const bool offered : {false, true}) {
        TestApp app({.save = offered ? R"({"isFirstAp": 1})" : ""});
        showTipsSupplement(app.services(), {.type = ShortageKind::Stamina});
        // The title picture and the WelfareLayer exclude each other: the layer comes while
        // isFirstAp is unset, the dialog afterwards.
        EXPECT_EQ(app.hasPicture("tips_title3.png"), offered);
        EXPECT_EQ(app.find<WelfareLayer>() == nullptr, offered);
    }
}

} // namespace
} // namespace quillomo
