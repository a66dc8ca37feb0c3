#include "app/modules/OnlineParams.h"
#include "base/JsonValues.h"
#include "platform/io/Files.h"
#include "platform/io/Mailbox.h"
#include "support/Damage.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

namespace quillomo {
namespace {

using testing::ElementsAre;

TEST(DesktopExchangeBridge, ShipsAllActivitiesButTheDoubleBonusAndKeepsTheFirstLaunch) {
    TestApp app;
    const EpochSeconds firstLaunch = app.clock.now();
    app.clock.advance(3 * SECONDS_PER_DAY);
    app.restart();

    OnlineParams& online = app.services().online;
    EXPECT_EQ(online.getServerTime(), app.clock.now());
    // Three days have passed, yet the start is still that of the first launch, so it must have
    // been stored.
    EXPECT_EQ(online.activity(1003).value().startTime, firstLaunch);
    EXPECT_TRUE(online.activity(1001).value().isOpen);
    EXPECT_FALSE(online.getIsDoubleBonus());
}

TEST(DesktopExchangeBridge, JudgesACodeForTheReceiverRegisteredAfterTheSend) {
    TestApp app;
    ExchangeBridge& bridge = app.services().exchangeBridge;
    std::vector<nlohmann::json> replies;
    // Both codes are sent before anyone listens, and their replies must wait for the receiver and
    // keep their order. The case of the letters counts: the second code is refused.
    bridge.createSendCodeKey("QUILLOMO");
    bridge.createSendCodeKey("quillomo");
    bridge.onCodeKeyCallBackFunc([&](bool ok, const std::string& text) {
        // This tells only that an answer came; whether the code was accepted stands in the text.
        EXPECT_TRUE(ok);
        replies.push_back(decodeJson(text).value());
    });
    app.step();

    ASSERT_EQ(replies.size(), 2U);
    EXPECT_TRUE(replies[0]["data"][0].contains("productKey"));
    EXPECT_EQ(jsonField<bool>(replies[1], "success"), false);
    EXPECT_TRUE(replies[1].contains("message"));
}

class DesktopCommunityBridgeTest : public testing::Test {
protected:
    DesktopCommunityBridgeTest() { launch(); }

    void launch() {
        // Replaces the bridge by a new one on the same folder, which therefore needs its callback
        // registered again.
        bridge.emplace(mailbox, folder.path());
        // Only the latest reply of each kind is kept, so the helpers must deliver the mailbox
        // before they look.
        bridge->onRankBackFunc([this](const CommunityReply& reply) { replies[reply.kind] = reply; });
    }

    bool takeName(const std::string& name) {
        bridge->updateName(name);
        mailbox.deliver();
        return replies.at(CommunityReply::Kind::SetName).ok;
    }

    bool submit(int score) {
        bridge->submitSocre(LEADERBOARD_ID, score);
        mailbox.deliver();
        return replies.at(CommunityReply::Kind::Score).ok;
    }

    RankList page(int first = 0, int count = 10) {
        bridge->getRankData(LEADERBOARD_ID, first, count);
        mailbox.deliver();
        return replies.at(CommunityReply::Kind::Rank).list;
    }

    // The player's own entry comes along with the answer to a page, so `page()` has to be called
    // first.
    [[nodiscard]] RankList role() const { return replies.at(CommunityReply::Kind::Role).list; }

    LogCapture log;
    TemporaryFolder folder;
    Mailbox mailbox;
    std::optional<DesktopCommunityBridge> bridge;
    std::map<CommunityReply::Kind, CommunityReply> replies;
};

TEST_F(DesktopCommunityBridgeTest, KeepsTheBestScoreOfEachNameAcrossLaunches) {
    EXPECT_THAT(page(), ElementsAre());
    EXPECT_THAT(role(), ElementsAre(RankEntry{1, "我#1", 0}));
    EXPECT_TRUE(submit(500));
    // A lower score is accepted but does not replace the 500, which then passes to the name chosen
    // next.
    EXPECT_TRUE(submit(300));
    EXPECT_TRUE(bridge->isUsePlatformName());
    EXPECT_TRUE(takeName("甲#2"));

    launch();
    EXPECT_FALSE(bridge->isUsePlatformName());
    EXPECT_TRUE(takeName("乙#3"));
    // The name before the # is already taken by another entry, so a different number after it does
    // not help.
    EXPECT_FALSE(takeName("甲#5"));
    EXPECT_THAT(page(), ElementsAre(RankEntry{1, "甲#2", 500}));
    EXPECT_THAT(role(), ElementsAre(RankEntry{2, "乙#3", 0}));

    // On a tie the earlier holder stays ahead, so 500 gives rank 2 and only 501 gives rank 1. The
    // first index of a page counts from 0, so `page(1, 1)` brings the second entry.
    submit(500);
    EXPECT_THAT(page(1, 1), ElementsAre(RankEntry{2, "乙#3", 500}));
    submit(501);
    EXPECT_THAT(page(), ElementsAre(RankEntry{1, "乙#3", 501}, RankEntry{2, "甲#2", 500}));
    EXPECT_THAT(page(10), ElementsAre());
}

TEST_F(DesktopCommunityBridgeTest, WhatCannotBeStoredIsRefused) {
    // Makes a folder with something in it where the new file would first be written, so that
    // storing fails. The refused score and name must not linger in memory either.
    folder.write("community.json.writing/in the way", "");
    EXPECT_FALSE(submit(500));
    EXPECT_FALSE(takeName("甲#2"));
    EXPECT_THAT(page(), ElementsAre());
    EXPECT_TRUE(bridge->isUsePlatformName());
}

TEST_F(DesktopCommunityBridgeTest, StillAnswersAfterItsFileWasDamaged) {
    takeName("甲#2");
    submit(500);
    for (const std::string& damaged : damagedCopies(*readFile(folder / "community.json"), 50)) {
        folder.write("community.json", damaged);
        launch();
        // Clears the earlier answers, so that the entries checked below come from this launch.
        replies.clear();
        EXPECT_LE(page().size(), 1U);
        EXPECT_EQ(role().size(), 1U);
    }
}

} // namespace
} // namespace quillomo
