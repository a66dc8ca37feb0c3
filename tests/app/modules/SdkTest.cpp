/*
 * Checks how Sdk passes requests to the native side and hands the replies to receivers. Requests
 * are recorded in app.native.calls; replies come when the app steps or when a test sends one with
 * app.notify. Purchases have one receiver at a time, while receivers bound to a screen end with
 * that screen. The remaining tests cover the reminder on closing and the reporting of payments.
 */
#include "app/modules/Sdk.h"

#include "app/data/SaveViews.h"
#include "support/TestApp.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace quillomo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SdkTest : public testing::Test {
protected:
    // Drops the calls made while the app started, so the tests can compare the complete list.
    SdkTest() { app.native.calls.clear(); }

    // Fetched at each use, because a test may restart the app in between.
    [[nodiscard]] Sdk& sdk() const { return app.services().sdk; }

    [[nodiscard]] Sdk::PurchaseReceiver heardBy(const std::string& who) {
        return [this, who](const PurchaseReply& reply) {
            heard.push_back(fmt::format("{} {} {}", who, reply.id, reply.isSuccess ? "paid" : "failed"));
        };
    }

    TestApp app;
    std::vector<std::string> heard;
};

TEST_F(SdkTest, APendingPurchaseIsDisturbedNeitherByAnotherNorByARestore) {
    // Keeps the first purchase open while the others are tried.
    app.native.holdReplies = true;
    sdk().buy(1001, heardBy("first"));
    sdk().buy(1002, heardBy("second"));
    sdk().restoreBuy(heardBy("restore"));
    // Even a refusal waits for the next step and does not come inside buy.
    EXPECT_THAT(heard, IsEmpty());
    app.step();
    app.native.holdReplies = false;
    app.step();
    app.notify(NativeCallback::PAID, R"({"id": 1001, "isSuccess": true})");

    // The second purchase fails under its own id without reaching the native side, and the restore
    // gets no answer at all.
    EXPECT_THAT(heard, ElementsAre("second 1002 failed", "first 1001 paid"));
    EXPECT_THAT(app.native.calls, ElementsAre("buy(1001)"));
}

TEST_F(SdkTest, AReceiverMayBuyAgainAndAnUndecodableReplyIsAFailure) {
    // The first purchase must be closed before its receiver runs, or this inner buy would be
    // refused as a second one.
    sdk().buy(1001, [this](const PurchaseReply&) { sdk().buy(1002, heardBy("again")); });
    app.step();
    app.notify(NativeCallback::PAID, R"({"id": 1002, "isSuccess": tr)");
    app.step();
    // The id is 0 because the broken reply yields none. The receiver is used up by it, so the step
    // that follows adds nothing.
    EXPECT_THAT(heard, ElementsAre("again 0 failed"));
}

TEST_F(SdkTest, RestoreBringsBackWhatLastsUntilTheNextPurchase) {
    sdk().restoreBuy(heardBy("early"));
    app.step();
    for (const int product : {1006, 1003, 1008, 1008}) {
        sdk().buy(product, {});
        app.step();
    }
    // Nobody is waiting for this reply, and product 1 is not among those restored later.
    app.notify(NativeCallback::PAID, R"({"id": 1, "isSuccess": true})");

    app.restart();
    sdk().restoreBuy(heardBy("late"));
    app.step();
    // With nothing bought yet, restoring fails with id 0. After the restart 1006 and 1008 come
    // back, 1008 once although bought twice, and 1003 does not.
    EXPECT_THAT(heard, ElementsAre("early 0 failed", "late 1006 paid", "late 1008 paid"));
}

TEST_F(SdkTest, ReceiversOfAScreenEndWithItButTheUnreadReplyIsStillSaved) {
    Node& screen = app.scene().add();
    sdk().onAppExit(screen, [this] { heard.emplace_back("exit"); });
    sdk().onUMengCallBack(screen, [this] { heard.emplace_back("feedback"); });
    app.notify(NativeCallback::FOCUS_LOST);
    app.notify(NativeCallback::FEEDBACK);
    sdk().readUMMessage();
    EXPECT_FALSE(sdk().isNewUMMessage());

    screen.removeFromParent();
    app.notify(NativeCallback::FOCUS_LOST);
    app.notify(NativeCallback::FEEDBACK);
    EXPECT_THAT(heard, ElementsAre("exit", "feedback"));
    // The receiver is gone, but the message is still marked as new.
    EXPECT_TRUE(sdk().isNewUMMessage());
}

TEST_F(SdkTest, RoutesSharesRedeemRepliesTheReviewFlagAndTheMusicSwitch) {
    sdk().share({.content = "看", .onFinished = [this](const ShareReply& reply) {
                     heard.push_back(fmt::format("{} {}", reply.id, reply.isSuccess));
                 }});
    app.step();
    app.notify(NativeCallback::SHARED, R"({"id": 7, "isSuccess": 0})");
    sdk().setExchangeCallBack(
        [this](bool ok, const std::string& text) { heard.push_back(fmt::format("{} {}", ok, text)); });
    app.notify(NativeCallback::REDEEMED, "{}");
    app.notify(NativeCallback::REDEEMED, "null");
    // The share receiver stays for a second reply, whose 0 reads as false. Redeem replies are
    // passed on as raw text, and "null" counts as failure.
    EXPECT_THAT(heard, ElementsAre("1001 true", "7 false", "true {}", "false null"));

    EXPECT_EQ(sdk().getIsReview(), "inReview");
    app.notify(NativeCallback::REVIEW, "unReview");
    EXPECT_EQ(sdk().getIsReview(), "unReview");

    MenuOffSave(app.dao()).setMusicOn(false);
    app.notify(NativeCallback::OTHER_MUSIC, "true");
    EXPECT_EQ(app.audio().effectsVolume + app.audio().musicVolume, 0);
    // The saved music switch is off, and both volumes still return, 1 + 1 = 2.
    app.notify(NativeCallback::OTHER_MUSIC, "false");
    EXPECT_EQ(app.audio().effectsVolume + app.audio().musicVolume, 2);
}

TEST_F(SdkTest, ClosingSchedulesAReminderForWhenStaminaIsFull) {
    for (const int stamina : {35, 30, 26}) {
        ResourceSave(app.dao()).setAp(stamina);
        app.notify(NativeCallback::CLOSING);
    }
    // Stamina of 35 or 30 needs no reminder. At 26 there are 4 points missing up to 30, and 32 is
    // 8 for each of them.
    EXPECT_THAT(app.native.calls,
                ElementsAre("registerLocalNormalNotification(体力充沛，快点拯救小鸟吧！, 32)"));
}

TEST_F(SdkTest, APaymentIsReportedWithItsSourceAndAddsToTheRecharge) {
    // The channel decides the second number of the call when no source is given; an unknown
    // channel gives 10.
    for (const char* channel : {"Telecom3", "AppStore", "Elsewhere"}) {
        app.native.payChannel = channel;
        sdk().pay(AnalyticsKind::Pay, {.cash = 6, .item = 1, .amount = 60, .price = 0.1});
    }
    sdk().pay(AnalyticsKind::Pay, {.cash = 0.5, .source = 3});
    sdk().pay(AnalyticsKind::BonusGoods, {.cash = 9, .source = 4, .item = 5001, .amount = 2, .price = 7.5});

    EXPECT_THAT(app.native.calls, ElementsAre("umengPay(6, 7, 1, 60, 0.1)", "umengPay(6, 1, 1, 60, 0.1)",
                                              "umengPay(6, 10, 1, 60, 0.1)", "umengPay(0.5, 3, 0, 0, 0)",
                                              "umengBonusGoods(5001, 2, 7.5, 4)"));
    // Three payments of 6 and one of 0.5 make 18.5; the 9 of the bonus goods is not added.
    EXPECT_EQ(app.dao().RGET("recharge", 0.0), 18.5);
}

} // namespace
} // namespace quillomo
