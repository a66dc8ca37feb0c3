/*
 * Covers the settings menu with its switches, sharing and restore, and the dialog that redeems
 * codes. ShopApp supplies a map with a known stock, of which 100 diamonds are the baseline for
 * most checks. Answers of the platform come either from the scripted native side or by hand
 * through app.notify, under the callback's name. Setting holdReplies keeps back the scripted
 * answers, which lets a case close a dialog or send its own reply first.
 */
#include "app/modules/PetUtils.h"
#include "app/scenes/store/ShopFixture.h"
#include "native/ExchangeBridge.h"

namespace quillomo {
namespace {

// One grant brings the stock to 17 stamina, so the cases that use this reply and expect 17 also
// prove that it was not granted twice.
constexpr const char* FIVE_STAMINA = R"({"success": true, "data": [{"productKey": "3", "value": 5}]})";

void openRedeemDialog(ShopApp& app) {
    app.choose("main_menu.png");
    app.choose("兑换码");
}

// Needs the redeem dialog to be open. The frame is tapped first so that the typed code goes into
// its input box.
void redeem(ShopApp& app, const std::string& code) {
    app.tapPicture("exchange_input_frame.png");
    app.type(code);
    app.choose("exchange_button.png");
}

TEST(SettingsMenu, ASwitchIsSavedAndShownAgain) {
    // What follows the # in this name is a path and not an avatar number; the menu has to open and
    // show its texts all the same.
    ShopApp app({.save = R"({"GameName": "甲#../x", "highestScore": 4321})"});
    app.choose("main_menu.png");
    EXPECT_TRUE(app.hasText("历史最高：4321"));
    EXPECT_TRUE(app.hasText("当前进度：第 12 关"));
    EXPECT_FALSE(app.hasPicture("menu_ban.png"));
    app.choose("menu_music.png");
    EXPECT_TRUE(app.hasText("音乐已关闭"));
    // The stored values run against their names: musicOff is false once the music is off, and
    // audioOff is true while sound is on. Each get() is given the opposite of the expected value
    // as its default, so a missing entry fails too.
    EXPECT_FALSE(app.dao()["MenuOff"]["musicOff"].get(true));
    EXPECT_TRUE(app.dao()["MenuOff"]["audioOff"].get(false));

    app.back();
    // The menu is opened anew, so the ban mark must come from the save and not from the state of
    // the menu that was closed.
    app.choose("main_menu.png");
    EXPECT_TRUE(app.hasPicture("menu_ban.png"));
    app.choose("menu_music.png");
    EXPECT_TRUE(MenuOffSave(app.dao()).musicOn());
}

TEST(SettingsMenu, IosHidesTheGiftsUnderReviewAndAndroidHasNoRestore) {
    ShopApp ios({.settings = {.platform = PlatformName::Ios}, .native = {.networkAvailable = false}});
    ios.choose("main_menu.png");
    EXPECT_FALSE(ios.hasText("兑换码"));
    // Shows that the menu did open, so the missing redeem entry above is really hidden and not
    // just absent with the rest of the menu.
    EXPECT_TRUE(ios.hasText("关于我们"));

    ShopApp android({.settings = {.platform = PlatformName::Android}});
    android.choose("main_menu.png");
    EXPECT_FALSE(android.hasPicture("menu_rebuy.png"));
    android.choose("menu_apTips.png");
    EXPECT_FALSE(MenuOffSave(android.dao()).apTipsOn());
}

TEST(SettingsMenu, SharingPaysOnceADay) {
    // The save says that the last share was paid on 9 May and the clock stands at 10 May. The
    // first share therefore pays 100 + 50 = 150, and the second leaves 150 because the day is now
    // recorded.
    ShopApp app({.save = R"({"shareDay": "20300509"})", .now = DateTime{2030, 5, 10, 12}});
    app.choose("main_menu.png");
    for (const char* message : {"成功领取50个钻石！", "钻石每天只能领取一次哦！"}) {
        app.choose("分享奖励");
        app.choose("confirm_btn.png");
        EXPECT_TRUE(app.hasText(message));
        EXPECT_EQ(app.stock().diamond(), 150);
        app.wait(2);
    }
    EXPECT_EQ(app.dao().RGET("shareDay", std::string()), "20300510");
}

TEST(SettingsMenu, ARestoreBringsBackThePetAloneAndUnlimitedStaminaAfterTheMenuHasClosed) {
    ShopApp app;
    const int pets = app.services().pets.getPetCount();
    app.choose("main_menu.png");
    app.choose("menu_rebuy.png");
    app.back();
    // Both answers arrive when the menu that asked for them is gone, so the grant cannot depend on
    // it. The restored pack yields one pet and removes its offer, but the diamonds stay at 100.
    // Unlimited stamina is saved as an end date ten years ahead.
    app.notify("postPay", R"({"id": 1006, "isSuccess": true})");
    app.notify("postPay", R"({"id": 1008, "isSuccess": true})");
    app.step();
    EXPECT_EQ(app.services().pets.getPetCount(), pets + 1);
    EXPECT_EQ(app.stock().diamond(), 100);
    EXPECT_FALSE(app.hasPicture("main_newPackage.png"));
    EXPECT_EQ(InfiniteSave(app.dao()).end().value().year, app.clock.localNow().year + 10);
}

TEST(SettingsMenu, AFailedRestoreOrShareGrantsNothingAndLeavesTheMenuInUse) {
    ShopApp app;
    const int pets = app.services().pets.getPetCount();
    app.choose("main_menu.png");
    app.choose("menu_rebuy.png");
    EXPECT_TRUE(app.hasText("恢复购买失败"));
    // This reply names the purchase but lacks isSuccess, which has to count as a failure.
    app.notify("postPay", R"({"id": 1006})");
    app.step();
    EXPECT_EQ(app.services().pets.getPetCount(), pets);
    EXPECT_FALSE(app.dao().has("isHaveNovicePage"));
    EXPECT_FALSE(InfiniteSave(app.dao()).end().has_value());
    app.choose("menu_music.png");
    EXPECT_TRUE(app.hasText("音乐已关闭"));

    app.choose("分享奖励");
    // The scripted answers are held back so that only the replies below are heard. The share
    // callback takes a boolean true as a failure, unlike postPay, where the same value grants a
    // restore.
    app.native.holdReplies = true;
    for (const char* reply :
         {R"({"id": 1001, "isSuccess": 0})", R"({"id": 1001, "isSuccess": true})", "<html>"}) {
        app.choose("confirm_btn.png");
        app.notify("umengShareCallBack", reply);
        app.step();
        EXPECT_TRUE(app.hasText("分享失败！")) << reply;
        app.wait(2);
    }
    // Three shares were sent, one per reply, which proves that the button worked again after each
    // failure.
    EXPECT_EQ(app.native.calls.count("share(你们城里“鸟”真会玩！, res/icon.png, 1001)"), 3);
    EXPECT_TRUE(app.hasPicture("confirm_btn.png"));
    EXPECT_EQ(app.stock().diamond(), 100);
    EXPECT_FALSE(app.dao().has("shareDay"));
    EXPECT_EQ(app.native.calls.count("umengBonusCoin"), 0);
}

TEST(Redeem, AShippedCodeIsGrantedOnceAndThenNoLongerSent) {
    ShopApp app;
    openRedeemDialog(app);
    redeem(app, "QUILLOMO");
    EXPECT_TRUE(app.hasText("兑换成功"));
    app.wait(3);
    // The second press is answered from the save: the message changes, while the count of sent
    // codes stays at 1 and the stock shows a single grant.
    app.choose("exchange_button.png");
    EXPECT_TRUE(app.hasText("已兑换过"));
    EXPECT_EQ(app.native.calls.count("createSendCodeKey"), 1);
    EXPECT_EQ(app.stock().diamond(), 150);
    EXPECT_EQ(app.stock().coin(), 2000);
}

TEST(Redeem, WhatCannotBeSentLeavesNoOverlay) {
    struct Case {
        const char* code;
        const char* message;
        HarnessOptions options;
    };
    // The first code is one character short. The second has the length of a full code but ends in
    // a character that is no Latin letter. The last two are well formed and fail for want of a
    // network and of a platform that can send them.
    for (const Case& given :
         {Case{"QUILLOM", "请输入正确的兑换码", {}}, Case{"QUILLOM泡", "请输入正确的兑换码", {}},
          Case{"QUILLOMO", "需要网络连接", {.native = {.networkAvailable = false}}},
          Case{"QUILLOMO", "网络异常", {.settings = {.platform = PlatformName::Windows}}}}) {
        ShopApp app(given.options);
        openRedeemDialog(app);
        redeem(app, given.code);
        EXPECT_TRUE(app.hasText(given.message)) << given.message;
        EXPECT_FALSE(app.hasText("正在兑换"));
        EXPECT_EQ(app.native.calls.count("createSendCodeKey"), 0);
    }
}

TEST(Redeem, OnlyNumericEntriesOfAnAcceptedCodeAreGranted) {
    ShopApp app;
    openRedeemDialog(app);
    // None of these replies may mark the code as used, since that would block a later, valid
    // answer. They cover a refusal that still carries data, an empty list, entries with a key that
    // is no number or that are no objects, text that is not JSON, and a plain refusal.
    for (const char* reply :
         {R"({"success": false, "data": [{"productKey": 1, "value": 5}]})",
          R"({"success": true, "data": []})", R"({"data": [{"productKey": "x", "value": 5}, 7]})", "<html>",
          R"({"success": false, "message": "no"})"}) {
        app.native.codeReply = reply;
        redeem(app, "ABCD1234");
        EXPECT_FALSE(app.dao().has("ex_ABCD1234")) << reply;
    }
    EXPECT_TRUE(app.hasText("兑换码不存在"));

    // Without a success field the reply is accepted for its data. The entry that has no value is
    // passed over, and the strings "1" and "4" are read as numbers, so the diamonds go from 100 to
    // 104.
    app.native.codeReply = R"({"data": [{"productKey": 2}, {"productKey": "1", "value": "4"}]})";
    app.choose("exchange_button.png");
    EXPECT_EQ(app.stock().diamond(), 104);
    EXPECT_TRUE(app.dao().RGET("ex_ABCD1234", false));
}

TEST(Redeem, AFailureIsToldUnlessItFollowsASuccess) {
    ShopApp app({.native = {.codeReply = FIVE_STAMINA}});
    openRedeemDialog(app);
    redeem(app, "FIRST111");
    // The first failure after the successful redemption is swallowed, and the second is told. The
    // silence therefore lasts for one failure only and must not outlive it.
    for (const bool told : {false, true}) {
        app.wait(3);
        app.native.networkAvailable = false;
        app.services().exchangeBridge.createSendCodeKey("FIRST111");
        app.step(3);
        EXPECT_EQ(app.hasText("网络异常"), told);
    }
    EXPECT_EQ(app.stock().ap(), 17);
}

TEST(Redeem, ALateReplyIsGrantedOnceAndToTheCodeThatWasSent) {
    ShopApp app({.native = {.codeReply = FIVE_STAMINA}});
    openRedeemDialog(app);
    app.native.holdReplies = true;
    redeem(app, "FIRST111");
    EXPECT_TRUE(app.hasText("正在兑换"));
    app.back();
    EXPECT_FALSE(app.hasText("正在兑换"));
    openRedeemDialog(app);
    redeem(app, "SECOND22");

    // The released answer belongs to FIRST111, although a newer dialog holds SECOND22 by then. The
    // reply sent after it finds no request waiting, so the stamina stays at 17 and the second code
    // is not marked as used.
    app.releaseReplies();
    app.notify("exchangeCallBack", FIVE_STAMINA);
    app.step();
    EXPECT_EQ(app.stock().ap(), 17);
    EXPECT_TRUE(app.dao().has("ex_FIRST111"));
    EXPECT_FALSE(app.dao().has("ex_SECOND22"));
}

} // namespace
} // namespace quillomo
