/*
 * Tests the harness that the other app tests stand on: which taps reach a button, which are
 * refused with HarnessError, and where an exception from a scheduled handler ends up. TestApp
 * turns such an exception into a test failure, while AppHarness leaves it in the log to be read.
 */
#include "app/ui/myTool.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

namespace quillomo {
namespace {

TEST(AppHarness, TapsOnlyWhatAPlayerCouldTap) {
    TestApp app;
    int clicks = 0;
    Button& button =
        creButton(app.services(), app.scene(), "com_btn_green.png", {200, 300}, [&] { ++clicks; });
    creRichLabel(app.services(), button, "<div fontcolor:#ff0000>领</div>取").setName("caption");
    EXPECT_THAT(app.texts(), testing::ElementsAre("领取"));

    // The button's text, its picture and its named child each give one click; the drag ends 400
    // points away and gives none, so 3.
    app.tapText("领取");
    app.tapPicture("com_btn_green.png");
    app.tapNamed("caption");
    app.drag({200, 300}, {600, 300});
    EXPECT_EQ(clicks, 3);

    creTouchLayer(app.services(), app.scene(), 0);
    app.tapText("领取");
    EXPECT_EQ(clicks, 3);

    button.setVisible(false);
    EXPECT_THROW(app.tapText("领取"), HarnessError);
    EXPECT_THROW(app.waitFor<Button>(1), HarnessError);
}

TEST(AppHarness, AnExceptionInAHandlerFailsTheTestButNotTheGame) {
    const auto play = [] {
        TestApp app;
        bool wentOn = false;
        // The flag set at 0.2 s proves that the director outlives the throw at 0.1 s.
        app.director().after(0.1, [] { throw std::runtime_error("on purpose"); });
        app.director().after(0.2, [&wentOn] { wentOn = true; });
        app.waitUntil([&wentOn] { return wentOn; });
    };
    EXPECT_NONFATAL_FAILURE(play(), "on purpose");
}

TEST(AppHarness, TheFirstErrorOfAnEscapedExceptionIsItsMessage) {
    AppHarness app;
    app.director().after(0, [] { throw std::runtime_error("on purpose"); });
    app.step(2);
    EXPECT_EQ(app.log.firstError(), "ERROR: on purpose");
}

} // namespace
} // namespace quillomo
