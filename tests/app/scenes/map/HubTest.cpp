/*
 * Checks the buttons and bars around the map, on both the newer and the older one. Each test
 * brings a save to some level, opens a map and then changes the save, the clock, the network or
 * the button states to see what the hub shows and where a tap leads. Opening a map builds its hub
 * afresh, so tests open it again to see what has lasted.
 */
#include "app/data/ItemId.h"
#include "app/data/SaveViews.h"
#include "app/modules/LevelSession.h"
#include "app/modules/Stamina.h"
#include "app/modules/Wallet.h"
#include "app/scenes/map/MapFixture.h"
#include "app/scenes/map/hub/HubButton.h"
#include "app/scenes/map/hub/StatusLayer.h"
#include "app/scenes/prelevel/ExtremeReady.h"
#include "app/scenes/social/CreateNameLayer.h"
#include "app/scenes/tasks/TaskLayer.h"

namespace quillomo {
namespace {

TEST(Hub, TheBarsFollowTheSaveAndTheClock) {
    MapApp app({.save = R"({"Resource": {"ap": 30, "coin": 700, "diamond": 0}})"});
    app.reachLevel(1);
    app.openMap();
    app.services().stamina.payForLevel();
    app.services().wallet.setPropData({{ItemId::STAMINA, 2}, {ItemId::COIN, -100}});
    app.step(2);
    // Stamina is 30 less 5 for the level plus 2, so 27, and the next point is 480 seconds away.
    // The coins are caught on their way down from 700 to 600, which is why the step count above
    // matters.
    for (const char* text : {"27.30", "08:00", "681"})
        EXPECT_TRUE(app.hasText(text)) << text;

    app.clock.advance(480);
    app.wait(1);
    EXPECT_TRUE(app.hasText("28.30"));
    EXPECT_TRUE(app.hasText("600"));

    InfiniteSave(app.dao()).setEnd(localDateTime(app.clock.now() + 7300));
    app.step();
    EXPECT_TRUE(app.hasText("max"));
    EXPECT_TRUE(app.hasText("~"));
    // Two points are missing, which takes 960 seconds, so the bar is full by the time the
    // unlimited period is over.
    app.clock.advance(7300);
    app.step();
    EXPECT_TRUE(app.hasText("30.30"));
    EXPECT_FALSE(app.hasText("~"));
}

TEST(Hub, LockedFeaturesAreGreyAndSayWhatOpensThem) {
    MapApp app;
    app.reachLevel(3);
    const auto answers = [&app](const char* picture, const char* message) {
        // Lets the previous message go first. Two neighbouring buttons answer with the same text,
        // and the second check could otherwise be met by the first message.
        app.wait(2);
        app.tapPicture(picture);
        app.step(2);
        EXPECT_TRUE(app.hasText(message)) << picture;
    };
    const StatusLayer& status = app.openMap().status();
    for (const HubTag tag : {HubTag::Leaderboard, HubTag::NovicePack, HubTag::Pets})
        EXPECT_TRUE(status.button(tag)->isGrey());
    answers("main_pet.png", "通过第10关开启");
    answers("main_newPackage.png", "通过第10关开启");
    answers("main_limitMode.png", "通过第20关开启");
    answers("main_top.png", "解锁极限模式后开启");

    app.native.networkAvailable = false;
    EXPECT_TRUE(app.openMap<GameMainScene>().status().button(HubTag::Activity)->isGrey());
    answers("main_pet.png", "通过第3关开启");
    answers("main_limitMode.png", "通过第10关开启");
    answers("main_ sign.png", "需要网络连接");
    answers("Activity.png", "需要网络连接");

    app.reachLevel(11);
    EXPECT_EQ(app.openMap().status().button(HubTag::NovicePack)->badgeCount(), 1);
    answers("main_pet.png", "当前没拥有宠物");
    EXPECT_FALSE(app.hasPicture("main_limitMode_open.png"));
    // The older map opens the extreme mode after level 10, the newer one after 20. Once the older
    // map has been shown at level 11, the mode is open on the newer map too.
    app.openMap<GameMainScene>();
    app.openMap();
    EXPECT_TRUE(app.hasPicture("main_limitMode_open.png"));
}

TEST(Hub, ButtonStatesSetBadgesAndCloseUpTheRightColumn) {
    MapApp app;
    app.reachLevel(1);
    const StatusLayer& status = app.openMap().status();
    // Copied before the states change, because hiding this button moves the tasks button into its
    // place.
    const Vec2 secondPlace = status.button(HubTag::StarGift)->position();

    app.services().hub.setButtonState({{.tag = HubTag::StarGift, .visible = false},
                                       {.tag = HubTag::Achievements, .red = 3},
                                       {.tag = HubTag::Activity},
                                       {.tag = HubTag::Extreme, .open = true}});
    EXPECT_EQ(status.button(HubTag::Tasks)->position(), secondPlace);
    EXPECT_EQ(status.button(HubTag::Achievements)->badgeCount(), 3);
    EXPECT_TRUE(limitMode(app.dao()).get(false));

    app.wait(0.5);
    app.tapPicture("main_limitMode_open.png");
    EXPECT_EQ(app.services().level.getCheckPoint(), 20001);
}

TEST(Hub, AFeedbackReplyShowsUntilItIsRead) {
    MapApp app;
    app.reachLevel(1);
    const HubButton& service = *app.openMap().status().button(HubTag::Service);
    app.notify(NativeCallback::FEEDBACK);
    EXPECT_EQ(service.badgeCount(), 1);
    app.tap(service);
    EXPECT_EQ(service.badgeCount(), 0);
    EXPECT_EQ(app.openMap().status().button(HubTag::Service)->badgeCount(), 0);
}

TEST(Hub, APendingScoreIsKeptUntilItArrivesAndNeverBarsTheExtremeMode) {
    MapApp app({.save = R"({"GameName": "Ann#1", "subimtScore": 900})",
                .settings = {.platform = PlatformName::Android}});
    app.reachLevel(21);
    for (const bool online : {false, true}) {
        app.native.networkAvailable = online;
        // Puts the level back, so that 20001 in the second pass comes from its own tap and not
        // from the first.
        app.services().level.storeCheckPoint(1);
        app.openMap();
        app.tapPicture("main_limitMode_open.png");
        app.wait(0.5);
        EXPECT_EQ(app.hasText("网络连接失败"), !online);
        EXPECT_EQ(app.dao().has("subimtScore"), !online);
        EXPECT_EQ(app.services().level.getCheckPoint(), 20001);
    }
}

TEST(Hub, TheOlderMapOffersANicknameOnce) {
    MapApp app;
    app.reachLevel(11);
    for (const bool isFirst : {true, false}) {
        app.openMap<GameMainScene>();
        // No name is ever entered here, so it is the offer itself that must be remembered for the
        // second visit to go straight on.
        app.tapPicture("main_limitMode_open.png");
        EXPECT_EQ(app.find<CreateNameLayer>() != nullptr, isFirst);
        EXPECT_EQ(app.find<ExtremeReady>() != nullptr, !isFirst);
    }
}

TEST(Hub, TheOlderMapFetchesTheOnlineParametersBeforeTheTaskBoard) {
    MapApp app({.settings = {.platform = PlatformName::Android}, .native = {.networkAvailable = false}});
    app.reachLevel(1);
    app.openMap<GameMainScene>();
    // The network comes back only after the map stands, so the parameters are still to be fetched
    // when the button is tapped. Holding the reply keeps that wait open long enough to see it.
    app.native.networkAvailable = true;
    app.native.holdReplies = true;
    app.tapPicture("main_service.png");
    app.wait(1);
    EXPECT_TRUE(app.hasText("网络连接中..."));
    EXPECT_EQ(app.find<TaskLayer>(), nullptr);
    app.native.holdReplies = false;
    app.waitFor<TaskLayer>();
    EXPECT_FALSE(app.hasText("网络连接中..."));
}

} // namespace
} // namespace quillomo
