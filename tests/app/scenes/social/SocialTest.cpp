/*
 * Covers the player's name, stored as text and avatar number joined by #, and the ranking board
 * that needs it. The board cases first fill the scripted leaderboard with fillBoard, then open the
 * view and scroll its list. They compare the rows shown with the number of getRankData calls,
 * because a page loaded twice or a needless retry would not always be visible. The native side's
 * network flag and held replies produce the failures and late answers.
 */
#include "app/data/DAO.h"
#include "app/modules/GameName.h"
#include "app/modules/Navigation.h"
#include "app/modules/Sdk.h"
#include "app/scenes/social/CreateNameLayer.h"
#include "app/scenes/social/RankView.h"
#include "app/scenes/store/ShopFixture.h"
#include "platform/scene/InputDispatcher.h"
#include "platform/widgets/EditBox.h"
#include "platform/widgets/ListView.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace quillomo {
namespace {

/// Puts so many players on the board. The last one, "p1", is the player: at the bottom, with 100 points.
void fillBoard(TestApp& app, int players) {
    // Counting down makes p1 the last name set, and so the current player. With 4 players the
    // scores are 400, 300, 200 and 100, which puts p1 in fourth place. The steps after each round
    // let its score arrive before the name changes again.
    for (int number = players; number >= 1; --number) {
        app.services().communityBridge.updateName(fmt::format("p{}#2", number));
        app.services().sdk.submitScore(100 * number);
        app.step(2);
    }
}

void openBoard(TestApp& app) {
    app.services().navigation.showRank(app.scene());
    app.wait(0.5);
}

void scrollToEnd(TestApp& app) {
    ListView& list = app.waitFor<ListView>(1);
    // The end is computed at the time of the call. A page that loads afterwards makes the list
    // longer, so a second call is needed to reach the new end.
    list.setOffset(list.maxOffset());
    app.step(3);
}

TEST(GameName, OnlyTheNumberOfAnAvatarChoosesAPicture) {
    EXPECT_EQ(parseGameName("abc#3").avatar, 3);
    // A missing, empty, too large, zero or non-numeric avatar falls back to 1 and leaves the name
    // itself intact. The number selects a picture, so a path like "../2" must not get through.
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
    // The dialog had proposed a name of its own, and only the accepted attempt may save it. The
    // callback likewise runs once, for the success and not for the refusal.
    EXPECT_NE(savedGameName(app.dao()).value().name, "abc");
    EXPECT_EQ(successes, 1);
}

TEST(CreateNameLayer, ANameIsCheckedTrimmedAndSavedWithItsAvatarBeforeTheBoardOpens) {
    ShopApp app;
    limitMode(app.dao()).set(true);
    app.openMap();
    app.choose("main_top.png");
    app.choose("creName_changeBtn.png");
    app.choose("creName_icon3.png");
    app.choose("确 定");
    // A # is refused because it separates the name from the avatar in the save. Two spaces are
    // trimmed to nothing and count as empty. The third name loses its outer spaces and is saved as
    // "<b>c#3".
    for (const auto& [typed, message] :
         {std::pair{"a#b", "名字不能包含＃"}, {"  ", "名字不能为空"}, {" <b>c ", "创建成功！"}}) {
        // Checked at the start of every round, so a name that was refused in the round before must
        // not have been saved.
        EXPECT_FALSE(app.dao().has("GameName"));
        auto& entry = app.waitFor<EditBox>(1);
        entry.setText("");
        app.tap(entry);
        app.type(typed);
        app.choose("确 定");
        EXPECT_TRUE(app.hasText(message)) << message;
    }
    EXPECT_EQ(app.dao().RGET("GameName", std::string()), "<b>c#3");
    EXPECT_EQ(app.native.calls.count("updateName"), 1);
    EXPECT_FALSE(app.find<CreateNameLayer>());
    EXPECT_TRUE(app.find<RankDialog>());
    // The tag has to appear as typed; a label that read it as markup would show only the c.
    EXPECT_TRUE(app.hasText("<b>c"));
}

TEST(CreateNameLayer, WhatAnInputMethodComposesShowsInTheBoxUntilItIsCommitted) {
    ShopApp app;
    app.services().navigation.showCreateName(app.scene(), 100, {});
    auto& entry = app.waitFor<EditBox>(1);
    entry.setText("");
    app.tap(entry);
    // Composed text is only a preview: it is drawn in the box while entry.text() stays empty.
    // Committing replaces it, so "xiao" disappears and never becomes part of the value.
    app.director().input().type({.kind = TextEvent::Kind::Compose, .text = "xiao"});
    app.step();
    EXPECT_TRUE(app.hasText("xiao"));
    EXPECT_EQ(entry.text(), "");

    app.type("小");
    EXPECT_EQ(entry.text(), "小");
    EXPECT_FALSE(app.hasText("xiao"));
}

TEST(RankView, TheBetterScoreGoesToTheSideThatLacksIt) {
    // The board knows 100 for p1. A local best of 50 is raised to 100 and nothing is sent, while a
    // local 150 is submitted and kept. Both leave the player fourth, as 150 is still below the 200
    // of the next one.
    for (const int local : {50, 150}) {
        TestApp app({.save = fmt::format(R"({{"highestScore": {}}})", local)});
        fillBoard(app, 4);
        openBoard(app);
        EXPECT_EQ(app.dao().RGET("highestScore", 0), local == 50 ? 100 : 150);
        EXPECT_EQ(app.native.calls.count("submitSocre(1002, 150)"), local == 50 ? 0 : 1);
        EXPECT_EQ(app.dao().RGET("rankNum", 0), 4);
    }
}

TEST(RankView, ScrollingLoadsPagesAndWhatEndsThemLeavesTheEntriesAlone) {
    struct Case {
        int players;
        bool online;
        const char* endRow;
    };
    // A page has ten entries. With 13 players the second page brings the last three, with 10 it
    // comes back empty, and in the third case it fails.
    for (const Case& given :
         {Case{13, true, "到底啦！"}, Case{10, true, "到底啦！"}, Case{10, false, "网络异常"}}) {
        SCOPED_TRACE(given.players);
        TestApp app;
        fillBoard(app, given.players);
        openBoard(app);
        EXPECT_EQ(app.native.calls.count("getRankData"), 1);
        app.native.networkAvailable = given.online;
        scrollToEnd(app);
        // Scrolling again after the end row has appeared must not ask for more, which is why the
        // total stays at two requests.
        scrollToEnd(app);
        EXPECT_EQ(app.native.calls.count("getRankData(1002, 10, 10)"), 1);
        EXPECT_EQ(app.native.calls.count("getRankData"), 2);
        EXPECT_TRUE(app.hasText(given.endRow));
        EXPECT_EQ(std::ranges::count(app.texts(), "p1"), 2) << "the own entry and the last row";
    }
}

TEST(RankView, AnEndedBoardTooShortForItsListFillsTheRoomBelow) {
    // The picture fills the space under a short list: 0 or 2 players leave room for it, 4 do not.
    for (const auto& [players, filled] : {std::pair{0, true}, std::pair{2, true}, std::pair{4, false}}) {
        SCOPED_TRACE(players);
        TestApp app;
        fillBoard(app, players);
        openBoard(app);
        EXPECT_TRUE(app.hasText("到底啦！"));
        EXPECT_EQ(app.hasPicture("rank_cup.png"), filled);
    }
}

TEST(RankView, ThePageOfAClosedViewAddsNoRows) {
    TestApp app;
    fillBoard(app, 2);
    app.native.holdReplies = true;
    openBoard(app);
    app.pressBack();
    app.wait(0.5);
    openBoard(app);
    app.native.holdReplies = false;
    app.step(3);
    // Two players and the end row make three. The page requested by the closed view is delivered
    // as well, and its rows would raise this number if they reached the new list.
    EXPECT_EQ(app.waitFor<ListView>(1).rowCount(), 3);
}

TEST(RankView, AFailureShowsInTheLastRowAndIsNotRetried) {
    TestApp app({.native = {.networkAvailable = false}});
    app.services().navigation.showRank(app.scene());
    app.waitForText("网络异常");
    app.wait(2);
    EXPECT_EQ(app.native.calls.count("getRankData"), 1);
    // The filling picture belongs to a board that has ended. After a failure it stays away, even
    // though the list is just as short.
    EXPECT_FALSE(app.hasPicture("rank_cup.png"));
}

} // namespace
} // namespace quillomo
