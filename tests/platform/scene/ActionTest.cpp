/*
 * Runs actions, timers and scene changes step by step and compares what happened with the step on
 * which it should happen. Sixty steps make one second. Callbacks write to seen through note(), so
 * its order shows the order of calls, while NodeRef and weak pointers show when removed nodes and
 * scenes are really freed.
 */
#include "platform/scene/Action.h"

#include "platform/scene/NodeRef.h"
#include "support/BareStage.h"

#include <gmock/gmock.h>

namespace quillomo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ActionTest = BareStage;

TEST_F(ActionTest, EndsOnTheStepThatItsLengthNames) {
    // A length is rounded up to whole steps: 0.11 s is 6.6 steps, so 7. Time left over inside a
    // sequence or repeat is carried on, so two delays of 0.025 s take 3 steps and not 2 + 2, and
    // 100 delays of 0.01 s take 60 steps. An action of no length still needs one step, and a
    // parallel lasts as long as its longest part.
    const std::pair<Action, int> cases[] = {
        {act::moveBy(0, {1, 1}), 1},
        {act::delay(0.1), 6},
        {act::delay(0.11), 7},
        {act::sequence({act::delay(0.025), act::delay(0.025)}), 3},
        {act::parallel({act::delay(0.1), act::fadeOut(0.5)}), 30},
        {act::repeat(act::delay(0.01), 100), 60},
        {act::repeat(act::delay(1), 0), 1},
    };
    for (const auto& [action, steps] : cases) {
        seen.clear();
        scene->add().runAction(act::sequence({action, act::call(note("end"))}));
        step(steps - 1);
        EXPECT_THAT(seen, IsEmpty()) << steps;
        step();
        EXPECT_THAT(seen, ElementsAre("end")) << steps;
    }
}

TEST_F(ActionTest, MovesThatRunTogetherAddUp) {
    Node& node = scene->add().setPosition(10, 10);
    node.runAction(act::moveBy(1, {100, 0}));
    node.runAction(act::jumpBy(1, {0, 0}, 50));
    node.runAction(act::bezierBy(1, {0, 0}, {0, 80}, {0, 80}));
    // Halfway the jump is at its full height of 50 and the curve has risen 3/8 * 80 + 1/8 * 80 =
    // 40. At the end the jump is back at 0 and the curve at 80, so y is 10 + 80 = 90.
    step(30);
    EXPECT_NEAR(node.position().x, 60, 0.01);
    EXPECT_NEAR(node.position().y, 10 + 50 + 40, 0.01);
    step(30);
    EXPECT_NEAR(node.position().x, 110, 0.01);
    EXPECT_NEAR(node.position().y, 90, 0.01);
}

TEST_F(ActionTest, TweensStartFromTheMomentTheyBeginAndLandExactly) {
    Node& node = scene->add().setRotation(350);
    // The second scale must read its start when its turn comes: 3 * 0.5 = 1.5. Read at creation,
    // from a scale of 1, it would land on 0.5. BackOut overshoots, so the scale is below 1.5
    // before the end.
    node.runAction(act::sequence({act::scaleTo(0.1, 3), act::scaleBy(0.5, 0.5F).eased(Ease::BackOut)}));
    // The turn takes the short way, from 350 up through 360, and not back through 180.
    node.runAction(act::rotateTo(1, 10));
    step(30);
    EXPECT_LT(node.scale().x, 1.5F);
    EXPECT_NEAR(node.rotation(), 360, 0.01);
    step(6);
    EXPECT_EQ(node.scale(), Vec2(1.5F));
}

TEST_F(ActionTest, AnEndlessRepeatOfNoLengthRunsOnceAStep) {
    scene->runAction(act::forever(act::call(note("call"))));
    step(3);
    EXPECT_EQ(seen.size(), 3U);
}

TEST_F(ActionTest, ACallbackMayRemoveItsOwnNodeAndItsParent) {
    Node& parent = scene->add();
    Node& node = parent.add();
    const NodeRef<> handle(node);
    node.runAction(act::sequence({act::call([&] {
                                      parent.removeFromParent();
                                      // The node must stay usable until its callback returns, even
                                      // though its parent has already been removed.
                                      node.setName("still in memory");
                                  }),
                                  act::call(note("rest of the sequence"))}));
    node.everyStep(note("timer"));
    step(2);
    EXPECT_FALSE(handle);
    EXPECT_THAT(seen, IsEmpty());
}

TEST_F(ActionTest, ANodeRemovedFromARemovedParentLastsToTheEndOfTheStep) {
    Node& parent = scene->add();
    const std::weak_ptr<Node> memory = parent.add().weak_from_this();
    scene->after(0, [&] {
        parent.removeFromParent();
        // By now the parent is out of the scene, so the child loses its last parent here and must
        // still be held until the step ends.
        parent.removeAllChildren();
        seen.emplace_back(memory.expired() ? "freed" : "kept");
    });
    step();
    EXPECT_THAT(seen, ElementsAre("kept"));
    EXPECT_TRUE(memory.expired());
}

TEST_F(ActionTest, CallsStraightAfterASelfRemovalAreMade) {
    // The call right after removeSelf() takes no time and still runs in the same step. The delay
    // needs further steps, which a removed node does not get.
    scene->add().runAction(act::sequence(
        {act::removeSelf(), act::call(note("at once")), act::delay(0.1), act::call(note("later"))}));
    step(20);
    EXPECT_THAT(seen, ElementsAre("at once"));
    EXPECT_THAT(scene->children(), IsEmpty());
}

TEST_F(ActionTest, TimersCatchUpAndStopFromInside) {
    int fast = 0;
    int stopping = 0;
    scene->every(0.001, [&] { ++fast; });
    TaskHandle handle;
    handle = director.every(0.001, [&] {
        if (++stopping == 3)
            handle.stop();
    });
    // One step covers about 16 calls at 0.001 s, so both timers must catch up within it. The stop
    // in the third call also has to cancel the calls still due in that same step.
    step(60);
    EXPECT_EQ(fast, 1000);
    EXPECT_EQ(stopping, 3);
    EXPECT_FALSE(handle.isActive());
}

TEST_F(ActionTest, AnExceptionIsLoggedWithItsStackAndTheStepGoesOn) {
    scene->after(0, [] { throw std::runtime_error("boom"); });
    scene->after(0, note("next"));
    step(2);
    EXPECT_THAT(seen, ElementsAre("next"));
    const std::string rule(40, '-');
    EXPECT_THAT(log.errors(), ElementsAre(rule, "ERROR: boom\n", testing::HasSubstr("platform_tests"), rule));
}

TEST_F(ActionTest, ACoveredSceneWaitsAndIsEnteredAgain) {
    Node& node = scene->add();
    node.addEnterHook(note("enter"));
    node.addExitHook(note("exit"));
    node.after(0.1, note("node timer"));
    director.after(0.1, note("global timer"));

    director.setAvailableWidth(2000);
    director.pushScene(std::make_shared<Scene>(director));
    // The node's timer stands still while its scene is covered, but the director's goes on. After
    // the pop the node timer therefore still needs its full 0.1 s, which is 6 steps.
    step(60);
    EXPECT_EQ(director.visibleSize().width, 852);

    director.popScene();
    step(6);
    EXPECT_EQ(director.visibleSize().width, 768);
    EXPECT_THAT(seen, ElementsAre("exit", "global timer", "enter", "node timer"));
}

TEST_F(ActionTest, ASceneMayDropTheWholeStackFromItsOwnCallback) {
    const NodeRef<> below(scene->add());
    // The fixture's own pointer would keep the first scene alive, and the check on its node below
    // would fail.
    scene.reset();
    auto top = std::make_shared<Scene>(director);
    const std::weak_ptr<Scene> memory = top;
    top->after(0, [this] { director.replaceAllScenes(std::make_shared<Scene>(director)); });
    director.pushScene(std::move(top));
    step(2);
    EXPECT_EQ(director.sceneCount(), 1);
    EXPECT_FALSE(below);
    EXPECT_TRUE(memory.expired());
}

} // namespace
} // namespace quillomo
