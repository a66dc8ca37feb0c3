/*
 * Feeds presses, moves and releases to the input and checks which nodes hear of them, in which
 * order and with which phase. Input is handled when the stage steps, so several events may be
 * queued before one step. The listeners and the button write to seen, which is then compared as a
 * whole.
 */
#include "platform/widgets/Button.h"
#include "support/BareStage.h"

#include <gmock/gmock.h>

namespace quillomo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 SPOT{100, 100};

class TouchTest : public BareStage {
protected:
    /// A node that claims every touch and notes each event.
    Node& listener(const std::string& name, int depth = 0, TouchHandler also = nullptr) {
        // The note is made before the extra handler is asked, so a listener that refuses a touch
        // still shows its "began". The order of PHASES must match the values of TouchPhase.
        return scene->addAt(depth).setTouchHandler([this, name, also](const Touch& touch) {
            constexpr const char* PHASES[] = {" began", " moved", " ended", " cancelled"};
            seen.push_back(name + PHASES[static_cast<int>(touch.phase)]);
            return !also || also(touch);
        });
    }

    Button& button() {
        auto& made = scene->add<Button>(resources, picture("button.png", Image(40, 20, WHITE)));
        made.setPosition(SPOT);
        made.onClick(note("click"));
        return made;
    }
};

TEST_F(TouchTest, GoesFromFrontToBackUntilItIsSwallowed) {
    listener("back", -1);
    listener("front", 5).setSwallowsTouches(false);
    listener("older");
    listener("newer");
    listener("hidden", 9).setVisible(false);
    listener("elsewhere", 9).setSize({10, 10});
    listener("refusing", 8, [](const Touch&) { return false; });
    // Refusing a touch means hearing no more of it, so "refusing" has no end. "front" claims it
    // but lets it pass, and "newer", which lies over "older" at the same depth, swallows it before
    // "older" and "back" are reached.
    tap(SPOT);
    EXPECT_THAT(seen,
                ElementsAre("refusing began", "front began", "newer began", "front ended", "newer ended"));
}

TEST_F(TouchTest, AHandlerDecidesSwallowingAndMayRemoveItselfInMidTouch) {
    listener("field");
    Node* cover = nullptr;
    cover = &listener("cover", 1, [&](const Touch& touch) {
        // Swallowing is looked up after the handler returns, so turning it off here already lets
        // this same "began" through to the field. Once the cover has removed itself, the field
        // still gets the rest of the touch.
        cover->setSwallowsTouches(false);
        if (touch.phase == TouchPhase::Moved)
            cover->removeFromParent();
        return true;
    });
    input.press(SPOT);
    input.move({0, 0});
    input.release({0, 0});
    step();
    EXPECT_THAT(seen, ElementsAre("cover began", "field began", "cover moved", "field moved", "field ended"));
}

TEST_F(TouchTest, MotionIsMergedToOneEventAStep) {
    std::vector<float> distances;
    listener("", 0, [&](const Touch& touch) {
        if (touch.phase == TouchPhase::Moved)
            distances.push_back(touch.position.x - touch.previous.x);
        return true;
    });
    input.press({0, 0});
    input.move({3, 0});
    input.move({10, 0});
    // Both moves arrive as one event from 0 to 10. The next one starts at the last position
    // delivered, so its distance is 12 - 10 = 2.
    step();
    input.move({12, 0});
    step();
    EXPECT_THAT(distances, ElementsAre(10, 2));
}

TEST_F(TouchTest, AChangeOfSceneCancelsTheTouch) {
    listener("old");
    input.press(SPOT);
    step();
    director.pushScene(std::make_shared<Scene>(director));
    // The touch was cancelled with its scene, so this release must not reach the old listener as
    // an end.
    input.release(SPOT);
    step(2);
    EXPECT_THAT(seen, ElementsAre("old began", "old cancelled"));
}

TEST_F(TouchTest, AButtonFiresOnlyWhenReleasedOverItself) {
    button().setScale(2);
    input.press(SPOT);
    // At scale 2 the button reaches 40 to each side and 20 up and down, so 45 is outside. The tap
    // at 35 and 15 lies inside only because the scale counts; unscaled, the limits would be 20 and
    // 10.
    input.release(SPOT + Vec2{45, 0});
    step();
    EXPECT_THAT(seen, IsEmpty());
    tap(SPOT - Vec2{35, 15});
    EXPECT_THAT(seen, ElementsAre("click"));
}

TEST_F(TouchTest, ADisabledButtonLetsTheTouchThrough) {
    listener("behind");
    button().setEnabled(false);
    tap(SPOT);
    EXPECT_THAT(seen, ElementsAre("behind began", "behind ended"));
}

TEST_F(TouchTest, AButtonThatGoesWhilePressedDoesNotFire) {
    const std::function<void(Node&)> ways[] = {&Node::removeFromParent,
                                               [](Node& node) { node.setVisible(false); }};
    for (const auto& go : ways) {
        Button& pressed = button();
        input.press(SPOT);
        // The press has to be delivered before the button goes, or the test would not cover a
        // pressed button.
        step();
        EXPECT_TRUE(pressed.isPressed());
        go(pressed);
        input.release(SPOT);
        step();
    }
    EXPECT_THAT(seen, IsEmpty());
}

} // namespace
} // namespace quillomo
