/*
 * Feeds server replies to OnlineParams and checks the parameters, activities and server time that
 * come out. A reply is JSON, then a tilde, then a time, and the two parts are judged apart from
 * each other. The last tests cover the check of the device clock against a time server, which
 * answers through a callback in a later frame.
 */
#include "app/modules/OnlineParams.h"

#include "support/Damage.h"
#include "support/TestApp.h"

#include <fmt/core.h>

namespace quillomo {
namespace {

// The activityCenter value is JSON packed into a string, so it has to be parsed a second time.
// isReview occurs twice, and the first one counts.
constexpr const char* BONUS_OPEN = R"({"data": [
    {"name": "activityCenter", "value": "{\"1006\": {\"startTime\": \"100\", \"endTime\": 200}}"},
    {"name": "isReview", "value": "unReview"}, {"name": "isReview", "value": "second"}]}~5000)";

class OnlineParamsTest : public testing::Test {
protected:
    TestApp app{{.settings = {.platform = PlatformName::Windows, .timeServerHost = "time.invalid"}}};
    OnlineParams& online = app.services().online;
};

TEST_F(OnlineParamsTest, AReplyBringsNestedValuesATimeAndADoubleBonusThatStays) {
    EXPECT_FALSE(online.hasActivityCenter());
    online.SetOnLineData(true, BONUS_OPEN);
    EXPECT_EQ(online.text("isReview"), "unReview");
    EXPECT_EQ(online.activity(1006)->startTime, 100);
    EXPECT_EQ(online.activity(1006)->endTime, 200);
    EXPECT_EQ(online.getServerTime(), 5000);

    // A reply flagged as failed changes nothing, not even the time. The next one has broken JSON:
    // the old parameters stay, but its time of 6000 is taken.
    online.SetOnLineData(false, R"({"data": []}~1)");
    online.SetOnLineData(true, R"({"data": [}~6000)");
    EXPECT_EQ(online.text("isReview"), "unReview");
    EXPECT_EQ(online.getServerTime(), 6000);

    // This reply replaces the whole set, so isReview is gone, and its activity comes as a plain
    // object. The double bonus, once seen, outlasts the closing. "no" is not a time, so 6000
    // stays.
    online.SetOnLineData(
        true, R"({"data": [{"name": "activityCenter", "value": {"1006": {"state": "close"}}}]}~no)");
    EXPECT_FALSE(online.activity(1006)->isOpen);
    EXPECT_TRUE(online.getIsDoubleBonus());
    EXPECT_EQ(online.text("isReview"), std::nullopt);
    EXPECT_EQ(online.getServerTime(), 6000);
}

TEST_F(OnlineParamsTest, ATildeInsideTheJsonIsNoSeparator) {
    const std::string json = R"({"data": [{"name": "gameOverContent", "value": "再来~5"}]})";
    online.SetOnLineData(true, json + "~77");
    EXPECT_EQ(online.text("gameOverContent"), "再来~5");
    EXPECT_EQ(online.getServerTime(), 77);

    // A reply without a time clears it; the device clock is then read once.
    online.SetOnLineData(true, R"({"data": []}~no)");
    // Without a time at the end the whole text is JSON, and its inner tilde must not cut it in
    // two.
    online.SetOnLineData(true, json);
    EXPECT_EQ(online.text("gameOverContent"), "再来~5");
    const EpochSeconds firstAsked = app.clock.now();
    EXPECT_EQ(online.getServerTime(), firstAsked);
    app.clock.advance(100);
    // The device time is kept from the first question, so 100 seconds later the answer is the
    // same.
    EXPECT_EQ(online.getServerTime(), firstAsked);
}

TEST_F(OnlineParamsTest, DamagedRepliesDoNoHarm) {
    // Besides random damage the list holds a time too large for an integer, entries of wrong types
    // and 9000 nested brackets. An intact reply must still work afterwards.
    auto replies = damagedCopies(BONUS_OPEN, 400);
    replies.insert(replies.end(),
                   {"", "~", "[]~1e300", R"({"data": [1, null, [2], {"name": 3}]})",
                    R"({"data": [{"name": "activityCenter", "value": [1]}]})", std::string(9000, '[')});
    for (const std::string& reply : replies)
        EXPECT_NO_THROW(online.SetOnLineData(true, reply)) << reply;

    online.SetOnLineData(true, BONUS_OPEN);
    EXPECT_EQ(online.text("isReview"), "unReview");
}

TEST_F(OnlineParamsTest, TheTimeCheckPassesOnlyAClockThatIsNotBehind) {
    struct Case {
        HttpReply reply;
        int serverAhead = 0;
        bool passes = false;
        std::vector<std::string> shown;
    };
    // serverAhead is server time minus device time: 10 seconds pass, 11 do not, and a device an
    // hour ahead passes. Where shown is empty and passes is false, the check fails without a
    // notice.
    const std::vector<Case> cases{
        {.reply = {.status = 200}, .serverAhead = 10, .passes = true},
        {.reply = {.status = 200}, .serverAhead = -3600, .passes = true},
        {.reply = {.status = 200}, .serverAhead = 11, .shown = {"时间不同步,请同步后重试！"}},
        {.reply = {.status = 200, .body = "soon"}},
        {.reply = {.status = 404}},
        {.reply = {.error = HttpReply::TIMED_OUT}, .shown = {"网络异常"}},
        {.reply = {.error = HttpReply::HOST_NOT_RESOLVED}, .shown = {"网络异常"}},
        {.reply = {.error = 7}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases.data());
        app.clock.set(app.clock.now());
        app.native.httpReply = test.reply;
        // The time is appended to whatever body the case has, so "soon" spoils it. The blank and
        // the line end must not disturb the reading.
        app.native.httpReply->body += fmt::format(" {}\r\n", app.clock.now() + test.serverAhead);
        bool passed = false;

        online.getServerRealTime([&passed] { passed = true; });
        EXPECT_TRUE(app.hasText("同步服务器时间..."));
        app.wait(0.2);

        EXPECT_EQ(passed, test.passes);
        EXPECT_EQ(app.texts(), test.shown);
        // Removes the notice, or the next case would find it among its texts.
        app.scene().removeAllChildren();
    }
    EXPECT_EQ(app.native.calls.count("get(http://time.invalid/getTime.jsp, 4)"), std::ssize(cases));
}

TEST(OnlineParams, WithoutATimeServerTheCheckPassesInALaterFrame) {
    TestApp app;
    bool passed = false;
    app.services().online.getServerRealTime([&passed] { passed = true; });
    EXPECT_FALSE(passed);
    app.step();
    // The callback must not run inside the call, even when there is no server to ask.
    EXPECT_TRUE(passed);
    EXPECT_EQ(app.native.calls.count("get("), 0);
}

} // namespace
} // namespace quillomo
