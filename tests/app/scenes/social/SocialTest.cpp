#include "app/data/DAO.h"
#include "app/modules/GameName.h"
#include "app/modules/Navigation.h"
#include "support/TestApp.h"

namespace quillomo {
namespace {

TEST(GameName, OnlyTheNumberOfAnAvatarChoosesAPicture) {
    EXPECT_EQ(parseGameName("abc#3").avatar, 3);
    for (const char* text : {"abc", "abc#", "abc#6", "abc#0", "abc#../2"})
        EXPECT_EQ(parseGameName(text).text(), "abc#1") << text;
}

TEST(CreateNameLayer, ARefusedNamePutsTheFormerOneBack) {
    TestApp app({.save = R"({"GameName": "abc#2"})", .native = {.networkAvailable = false}});
    int successes = 0;
    app.services().navigation.showCreateName(app.scene(), 0, [&] { ++successes; });
    app.tapText("确 定");
    app.waitForText("网络异常");
    EXPECT_EQ(savedGameName(app.dao()).value().text(), "abc#2");

    app.native.networkAvailable = true;
    app.tapText("确 定");
    app.waitForText("创建成功！");
    EXPECT_NE(savedGameName(app.dao()).value().name, "abc");
    EXPECT_EQ(successes, 1);
}

TEST(RankView, AFailureShowsInTheLastRowAndIsNotRetried) {
    TestApp app({.native = {.networkAvailable = false}});
    app.services().navigation.showRank(app.scene());
    app.waitForText("网络异常");
    app.wait(2);
    EXPECT_EQ(app.native.calls.count("getRankData"), 1);
}

} // namespace
} // namespace quillomo
