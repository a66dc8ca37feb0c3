/*
 * Drives buttons, popups, bubbles, messages, page views and drawn numbers through simulated
 * touches, key presses and waiting time. The fixture counts button and key callbacks in one number
 * and closed popups in another, so a test can tell an ignored input from one handled twice. Many
 * checks hang on timing, because a popup that shrinks away still exists for a moment.
 */
#include "app/ui/ModalLayer.h"
#include "app/ui/PageView.h"
#include "app/ui/UIUtils.h"
#include "platform/scene/InputDispatcher.h"
#include "support/TestApp.h"

namespace quillomo {
namespace {

constexpr Vec2 SPOT{200, 100};
constexpr Vec2 ELSEWHERE{600, 900};

class Controls : public testing::Test {
protected:
    // Overrides any size in the options and counts the closing in closed. After the wait, a popup
    // that grows out of an origin stands at the screen centre.
    Popup& open(PopupOptions options = {}) {
        options.size = {400, 300};
        auto& popup = showDialog<Popup>(services, options);
        popup.setOnClosed([this] { ++closed; });
        app.wait(0.3);
        return popup;
    }

    // Must be declared before services, which is bound to it during construction.
    TestApp app;
    Services& services = app.services();
    int fired = 0;
    int closed = 0;
    Callback fire = [this] { ++fired; };
};

TEST_F(Controls, ASliceButtonIgnoresADoubleTapAndAReleaseElsewhere) {
    const Node& button = creSliceButton(services, app.scene(), "confirm_btn.png", SPOT, fire).setScale(0.5F);
    // No time passes between the taps, so the second is dropped; after 0.2 s the button takes taps
    // again.
    app.tap(SPOT);
    app.tap(SPOT);
    EXPECT_EQ(fired, 1);
    app.wait(0.2);
    app.drag(SPOT, ELSEWHERE);
    app.wait(0.2);
    EXPECT_EQ(fired, 1);
    app.tap(SPOT);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(app.timesPlayed(sounds::CLICK), 2);
    EXPECT_EQ(button.scale().x, 0.5F);

    // This button covers the first and, with firesAnywhere, also fires when the finger is lifted
    // far away from it.
    creSliceButton(services, app.scene(), "confirm_btn.png", SPOT, fire, {.firesAnywhere = true});
    app.drag(SPOT, ELSEWHERE);
    EXPECT_EQ(fired, 3);
}

TEST_F(Controls, APopupBlocksTheScreenAndShrinksBackIntoItsOriginOnce) {
    creButton(services, app.scene(), "confirm_btn.png", SPOT, fire);
    Popup& popup = open({.origin = ELSEWHERE});
    const Node& inside =
        creButton(services, popup.frame(), "confirm_btn.png", popup.frame().at(0.5F, 0.5F), fire);
    EXPECT_EQ(popup.frame().position(), screenCentre(services));
    app.tap(SPOT);

    app.tapPicture("com_closeBtn.png");
    // The popup is already closing, so neither this tap on its inner button nor the second close
    // may have an effect: closed ends at 1.
    app.tap(inside);
    popup.close();
    // The origin has y 900, so a frame on its way back there has a larger y than the centre.
    EXPECT_GT(popup.frame().position().y, screenCentre(services).y);
    app.wait(0.3);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(closed, 1);
    app.tap(SPOT);
    EXPECT_EQ(fired, 1);
}

TEST_F(Controls, TheBackKeyClosesTheTopmostWindowOnlyAndThenReachesTheScreen) {
    services.keys.eventToLayer(app.scene(), fire);
    // A NodeRef turns false once its node has gone, so the popup can still be asked about after
    // its removal.
    const NodeRef lower(open());
    const NodeRef upper(open());
    // The menu key must close nothing; only the back key counts.
    app.director().input().pressKey(Key::Menu);
    app.pressBack();
    app.pressBack();
    app.wait(0.3);
    EXPECT_FALSE(upper);
    EXPECT_TRUE(lower) << "a press while the upper window shrinks away waits for it";
    EXPECT_EQ(fired, 0);
    // The first press closes the lower window and the second arrives while it shrinks. With no
    // other window left below, that press goes to the screen.
    app.pressBack();
    app.pressBack();
    EXPECT_EQ(fired, 1) << "a press while the last window shrinks away reaches the screen";
    app.wait(0.3);
    EXPECT_FALSE(lower);

    open().close();
    app.wait(0.3);
    app.pressBack();
    EXPECT_EQ(fired, 2) << "a window that has gone no longer counts";

    const NodeRef covered(open());
    const NodeRef holding(open({.backKey = false}));
    app.pressBack();
    app.wait(0.3);
    EXPECT_TRUE(holding);
    EXPECT_TRUE(covered) << "a window that ignores the back key keeps it from those below";
    holding->close();
    app.wait(0.3);
    app.pressBack();
    app.wait(0.3);
    EXPECT_FALSE(covered);
    EXPECT_EQ(fired, 2);
}

TEST_F(Controls, TheBackKeyLeavesTheWindowsOfAScreenBeneathAPushedOne) {
    Scene& beneath = app.scene();
    const NodeRef window(open());
    const auto pushed = std::make_shared<Scene>(app.director());
    app.director().pushScene(pushed);
    app.step();
    services.keys.eventToLayer(*pushed, fire);
    // Added after the push, this window still belongs to the covered scene, so it must not take
    // the key from the pushed one.
    const NodeRef late(beneath.add<Popup>(services, PopupOptions{.size = {400, 300}}));
    app.pressBack();
    app.wait(0.3);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(window);
    EXPECT_TRUE(late);
}

TEST_F(Controls, ABubbleGoesAtTheFirstTouchWhichGoesOn) {
    creButton(services, app.scene(), "confirm_btn.png", SPOT, fire);
    showDesc(services, app.scene(), "说明");
    app.tap(SPOT);
    EXPECT_FALSE(app.hasText("说明"));
    EXPECT_EQ(fired, 1);
}

TEST_F(Controls, AMessageWaitsDriftsAndGoes) {
    showTxt(services, "兑换成功", 3, 1);
    // The checks fall at 0.9 s, 3.3 s and 4.5 s: not yet there, fully opaque, gone.
    app.wait(0.9);
    EXPECT_FALSE(app.hasText("兑换成功"));
    app.wait(2.4);
    ASSERT_TRUE(app.hasText("兑换成功"));
    EXPECT_EQ(app.findText("兑换成功")->opacity(), 255);
    app.wait(1.2);
    EXPECT_FALSE(app.hasText("兑换成功"));
}

TEST_F(Controls, APageViewSettlesOnTheNearestPage) {
    const std::vector items{std::make_shared<Node>(), std::make_shared<Node>(), std::make_shared<Node>()};
    crePageView(app.scene(), {.viewRect = {0, 0, 400, 200}, .columns = 2}, items);
    // Two columns share 400 points, so the third item opens page two with its centre at x 500. The
    // drag of 280 points passes half a page, the view settles 400 further on, and the item stands
    // at 100.
    app.drag({380, 100}, {100, 100});
    app.wait(1);
    EXPECT_EQ(items[2]->worldPosition(), Vec2(100, 100));
}

TEST_F(Controls, AModalLayerTakesEveryTouch) {
    creButton(services, app.scene(), "confirm_btn.png", SPOT, fire);
    app.scene().add<ModalLayer>(services);
    app.tap(SPOT);
    EXPECT_EQ(fired, 0);
}

TEST_F(Controls, DigitsStandFromTheLeftOrCentredAndReplaceTheLastNumber) {
    Node& number = app.scene().add();
    const auto places = [&](long long value, bool leftAligned) {
        getNum(services, number, value,
               {.img = "score_", .max = 5, .spacing = -1, .leftAligned = leftAligned});
        std::vector<float> xs;
        for (const auto& digit : number.children())
            xs.push_back(digit->position().x);
        return xs;
    };
    // Neighbouring digits are one picture width plus the spacing of -1 apart.
    const float pitch = creSprite(services, app.scene(), "score_0.png").size().width - 1;
    EXPECT_EQ(places(135, true), (std::vector{3.0F, pitch, 2 * pitch}));
    // A single digit centred among five places stands in the third, at twice the pitch. One
    // position instead of three also shows that the digits of 135 were removed.
    EXPECT_EQ(places(0, false), std::vector{2 * pitch});
    EXPECT_TRUE(places(100'000'000'000, true).empty());
}

} // namespace
} // namespace quillomo
