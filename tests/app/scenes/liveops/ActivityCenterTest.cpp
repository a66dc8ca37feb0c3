/*
 * Drives a running game with taps, the back key and a settable clock, then reads the save to check
 * what the activity centre pays, charges and opens. The tests share one fixture that starts from
 * the same small item table, selects an activity by its title and presses items by number. Amounts
 * differ between items, so a coin total tells which one paid. The starting day is set before the
 * centre opens, because a button is built for the day on which its page opens.
 */
#include "app/scenes/liveops/ActivityCenter.h"

#include "app/data/SaveViews.h"
#include "app/modules/Navigation.h"
#include "app/modules/OnlineParams.h"
#include "app/modules/liveops/Activities.h"
#include "app/scenes/liveops/RewardStrip.h"
#include "app/scenes/map/GameHallScene.h"
#include "app/scenes/map/GameMainScene.h"
#include "app/scenes/play/GameScene.h"
#include "app/scenes/prelevel/ExtremeReady.h"
#include "app/scenes/prelevel/ReadyScene.h"
#include "app/scenes/store/DiamondTopUp.h"
#include "support/ActivityTaps.h"
#include "support/PetSaves.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <string>

namespace quillomo {
namespace {

// Type 2 pays coins. Where type and num are lists, they pair up by index: item 6 gives 66 coins
// and, last, 4 of 5004.
constexpr const char* ITEMS = R"({"init": {"1": {"coin": 0, "diamond": 100}}, "activity_itme_table": {
    "1": {"condition": 6, "type": 2, "num": 11},
    "6": {"condition": 5000, "type": [2, 5001, 5002, 5003, 5004], "num": [66, 1, 2, 3, 4]},
    "12": {"type": 2, "num": 12}, "13": {"type": 2, "num": 13},
    "19": {"condition": 25, "type": 2, "num": 19}, "20": {"condition": 76},
    "24": {"type": [2, 2, 2], "num": [1, 2, 3]}, "63": {"condition": 70}}})";

class CenterApp : public TestApp {
public:
    explicit CenterApp(const std::string& save = {}) : TestApp({.save = save, .tables = ITEMS}) { wait(2); }

    void open(const std::string& title) {
        services().navigation.openActivityCenter();
        wait(1);
        selectActivity(*this, title);
    }

    // Null stands both for a card that is not found and for a card without a button.
    [[nodiscard]] Node* button(int item) const {
        const Node* card = findNamed("item_" + std::to_string(item));
        return card != nullptr ? card->childByName("button") : nullptr;
    }

    // A failed ASSERT_NE leaves this helper but not the test that called it, so the test runs on
    // with nothing tapped.
    void pressItem(int item) {
        Node* found = button(item);
        ASSERT_NE(found, nullptr);
        tap(*found);
        step();
    }

    [[nodiscard]] ResourceSave stocks() const { return ResourceSave(dao()); }
};

TEST(ActivityCenter, IsReachedThroughThePetScreenAndTheOlderMap) {
    CenterApp app(R"({"highestScore": 5000})");
    app.reachLevel(12);
    ownPet(app, 1);
    app.show<GameHallScene>();
    app.wait(2);
    app.tapPicture("main_pet.png");
    app.wait(1);
    app.tapPicture("pet_icon_2.png");
    app.wait(0.5);
    app.tapText("去瞧瞧!");
    app.wait(2);
    app.pressBack();
    app.wait(1);
    app.tapPicture("Activity.png");
    app.waitFor<ActivityCenter>();
    app.wait(1);

    // The saved score of 5000 just meets the condition of item 6. The button outlasts the first
    // claim, and the second press must add nothing: 66 coins, not 132.
    for (int attempt = 0; attempt < 2; ++attempt) {
        app.pressItem(6);
        app.wait(4);
    }
    EXPECT_EQ(app.stocks().coin(), 66);
    EXPECT_EQ(BagSave(app.dao()).num(5004), 4);
    EXPECT_TRUE(app.dao().RGET("CompleteActivity_6", false));
    EXPECT_TRUE(app.hasText("已领取"));

    app.pressBack();
    app.waitFor<GameMainScene>(1);
}

TEST(ActivityCenter, ListsWhatIsSwitchedOnAndHasNotEnded) {
    CenterApp app;
    app.reachLevel(3);
    app.services().online.SetOnLineData(true, R"({"data": [{"name": "activityCenter", "value": {
        "1002": {"state": "close", "endTime": 900}, "1003": {"endTime": 499},
        "1006": {"startTime": 800, "endTime": "900"}}}]}~500)");
    app.services().navigation.openActivityCenter();
    app.wait(1);
    EXPECT_FALSE(app.hasText("极限挑战"));
    EXPECT_FALSE(app.hasText("七日好礼"));

    app.waitForText("进行中...", 2);
    app.tapText("去挑战");
    app.waitFor<ReadyScene>(1);
}

TEST(ActivityCenter, TheBackKeyCannotDropALevelThatHasBeenPaidFor) {
    CenterApp app;
    app.reachLevel(11);
    app.open("极限挑战");
    app.pressItem(6);
    app.wait(1);
    app.tapPicture("ready_startBtn.png");
    // The key falls between the tap on the start button and the change of scene: the centre must
    // still stand two steps later, and the level must still follow.
    app.pressBack();
    app.step(2);
    ASSERT_NE(app.find<ActivityCenter>(), nullptr);
    app.waitFor<GameScene>();
}

TEST(ActivityCenter, AnUnreachedScoreLeadsToTheExtremeModeOnceThatIsOpen) {
    for (const int level : {10, 11}) {
        CenterApp app;
        app.reachLevel(level);
        app.open("极限挑战");
        app.pressItem(6);
        app.wait(0.3);
        EXPECT_EQ(app.hasText("极限模式通过第十关后开启"), level == 10);
        EXPECT_EQ(app.find<ExtremeReady>() != nullptr, level == 11);
        EXPECT_EQ(app.stocks().coin(), 0);
    }
}

TEST(ActivityCenter, ADailyGiftIsOfferedOnItsOwnDayOnly) {
    CenterApp app;
    app.clock.advance(SECONDS_PER_DAY);
    // On the second day item 12 has been missed: its button is there but pays nothing. Item 13 is
    // the gift of the day, and item 14 has no button yet.
    app.open("七日好礼");
    EXPECT_TRUE(app.hasText("错过"));
    EXPECT_EQ(app.button(14), nullptr);
    app.pressItem(12);
    EXPECT_EQ(app.stocks().coin(), 0);

    app.clock.advance(SECONDS_PER_DAY);
    app.pressItem(13);
    EXPECT_EQ(app.stocks().coin(), 13) << "a button that was built on its day still grants";
}

TEST(ActivityCenter, AnOpenDayEndsWithItsLastSecond) {
    CenterApp app(R"({"LiCaiTime": 1000000})");
    // The day is the time since the start divided by 86400 and rounded up: 86400 seconds are still
    // day 1, 86401 are day 2, and the start itself is day 0.
    for (const auto& [seconds, day] : {std::pair{0, 0}, {1, 1}, {86400, 1}, {86401, 2}, {-86400, -1}}) {
        app.clock.set(EpochSeconds{1000000} + seconds);
        EXPECT_EQ(Activities(app.services()).getActivityOpenDay(1004), day);
    }
}

TEST(ActivityCenter, ThePlanPaysItsTierFromTheFirstDayEvenLateInARun) {
    for (const bool late : {false, true}) {
        CenterApp app;
        app.clock.advance(late ? SECONDS_PER_DAY : 60);
        app.open("理财计划");
        app.pressItem(63);
        EXPECT_EQ(app.stocks().diamond(), 30);
        EXPECT_EQ(app.dao().RGET("BuyLiCai", 0), 2);
        EXPECT_EQ(app.dao().load<EpochSeconds>("LiCaiTime") == app.services().online.getServerTime(), !late);
        EXPECT_EQ(app.button(63), nullptr);
        EXPECT_EQ(app.button(25), nullptr);
        EXPECT_FALSE(app.hasText("错过"));

        // The save holds tier 2, so the second of the three amounts is paid: 2 coins, not the 6
        // they add up to.
        app.pressItem(24);
        EXPECT_EQ(app.stocks().coin(), 2);
    }
}

TEST(ActivityCenter, APackIsSoldOnceAndOnlyForItsPrice) {
    CenterApp app;
    app.open("特惠礼包");
    // The second press on item 19 must not charge again, or 50 diamonds would be left instead of
    // 75. Item 20 then asks for 76, one more than there is.
    for (const int item : {19, 19, 20}) {
        app.pressItem(item);
        app.wait(3);
    }
    EXPECT_EQ(app.stocks().diamond(), 75);
    EXPECT_EQ(app.stocks().coin(), 19);
    EXPECT_TRUE(app.hasText("已购买"));
    EXPECT_FALSE(app.dao().has("CompleteActivity_20"));
    EXPECT_TRUE(app.hasPicture("tips_title1.png"));
}

TEST(ActivityCenter, ARechargeGoalIsClaimableOnceTheTopUpHasClosed) {
    CenterApp app;
    app.open("累计充值");
    app.pressItem(1);
    app.waitFor<DiamondTopUp>(1);
    app.wait(0.5);
    app.tapText("98元");
    app.wait(3);
    app.tapPicture("com_closeBtn.png");
    app.wait(0.5);
    EXPECT_TRUE(app.hasText("进度：98/6"));

    app.pressItem(1);
    EXPECT_EQ(app.stocks().coin(), 11);
}

TEST(ActivityCenter, RedeemsACodeFromTheExchangeBridgeAlone) {
    CenterApp app;
    app.open("兑换码");
    app.tapPicture("exchange_input_frame.png");
    app.type("QUILLOMO");
    app.native.holdReplies = true;
    app.tapPicture("exchange_button.png");
    // Arrives while the real reply is held. Its 7 coins must not be added, which the total of
    // exactly 2000 shows.
    app.notify("exchangeCallBack", R"({"data": [{"productKey": 2, "value": 7}]})");
    EXPECT_TRUE(app.hasText("正在兑换"));

    app.native.holdReplies = false;
    app.waitForText("兑换成功", 1);
    EXPECT_EQ(app.stocks().coin(), 2000);
    EXPECT_FALSE(app.hasText("正在兑换"));

    app.wait(4);
    selectActivity(app, "兑换码");
    EXPECT_FALSE(app.hasText("QUILLOMO"));
}

TEST(ActivityCenter, AWideRewardStripEasesBackToItsEnds) {
    CenterApp app;
    app.open("极限挑战");
    const auto* strip = dynamic_cast<RewardStrip*>(app.findNamed("item_6")->findDescendant(
        [](const Node& node) { return dynamic_cast<const RewardStrip*>(&node) != nullptr; }));
    ASSERT_NE(strip, nullptr);
    const Vec2 start = strip->toWorld({200, 40});
    // Each drag starts where the last one came to rest. -300 overshoots and returns to the end at
    // -148, +50 stays inside at -98, and +300 would reach 202 but returns to 0.
    for (const auto& [dx, rest] : {std::pair{-300.0F, -148.0F}, {50, -98}, {300, 0}}) {
        app.drag(start, start + Vec2(dx, 0));
        app.wait(0.3);
        EXPECT_NEAR(strip->offset(), rest, 0.01);
    }
}

} // namespace
} // namespace quillomo
