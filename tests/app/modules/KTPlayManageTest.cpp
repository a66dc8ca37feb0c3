/*
 * Checks who hears the replies of the score and community services, which arrive in a later step
 * and not inside the request.
 */
#include "app/modules/KTPlayManage.h"

#include "app/modules/Sdk.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

namespace quillomo {
namespace {

using testing::ElementsAre;

TEST(KTPlayManage, TheLastScoreReceiverGetsTheFirstReplyAndNoOther) {
    TestApp app;
    std::vector<std::string> heard;
    app.services().sdk.submitScore(10, [&](bool) { heard.emplace_back("replaced"); });
    app.native.networkAvailable = false;
    // This receiver replaces the first before any reply has come. It hears the success of score
    // 10, and the refusal of score 20, sent without network, reaches nobody.
    app.services().sdk.submitScore(20, [&](bool ok) { heard.emplace_back(ok ? "stored" : "refused"); });
    app.step();
    EXPECT_THAT(heard, ElementsAre("stored"));
}

TEST(KTPlayManage, PagesReachTheirScreenWhileItLivesAndNamesAlways) {
    TestApp app;
    Services& services = app.services();
    Node& screen = app.scene().add();
    int pagesAndRoles = 0;
    int names = 0;
    services.community.setRankObject(screen, [&](const CommunityReply&) { ++pagesAndRoles; });
    services.community.onSetNameFunction([&](bool) { ++names; });

    for (int round = 1; round <= 3; ++round) {
        services.communityBridge.getRankData(LEADERBOARD_ID, 0, 10);
        services.communityBridge.updateName("小鸟#1");
        if (round == 3)
            screen.removeFromParent();
        app.step();
    }
    // The screen goes before the third round's replies: two rounds with two replies make 4, while
    // the name receiver, bound to no screen, hears all 3.
    EXPECT_EQ(pagesAndRoles, 4);
    EXPECT_EQ(names, 3);
}

} // namespace
} // namespace quillomo
