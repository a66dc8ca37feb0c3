/*
 * Plays small skeleton animations on a bare stage and checks where their one dot stands, which
 * motions report their end, what damaged files lead to and how many draw calls are made. The tests
 * write the XML and the picture to a folder, load them through an AnimationLibrary and hand the
 * data to nodes. Sixty steps make a second, so the times in SKELETON turn into step counts: 0.5
 * seconds are 30 steps. The end handler that playToy sets gathers names in `seen`, which the tests
 * compare with the motions they expect.
 */
#include "platform/animation/AnimationData.h"
#include "platform/animation/AnimationLibrary.h"
#include "platform/animation/AnimationNode.h"
#include "platform/nodes/ColorLayer.h"
#include "platform/nodes/SoftLayer.h"
#include "platform/scene/NodeRef.h"
#include "platform/window/Window.h"
#include "support/BareStage.h"
#include "support/DriverLeaks.h"

#include <gmock/gmock.h>

namespace quillomo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Color BLUE_GREY{90, 110, 140};
const std::string ATLAS = R"(<atlas><piece name="dot" region="0 0 4 4" box="-2 -2 4 4"/></atlas>)";

/// A dot on an arm that points down.
const std::string SKELETON = R"(<skeleton><animation name="toy">
  <bone parent="0" pose="0 0 0 0 1 1 1"/>
  <bone parent="0" pose="10 0 90 0 1 1 1"/>
  <bone parent="1" pose="5 0 0 0 1 1 1"/>
  <slot name="dot" bone="2" piece="dot" pivot="0 0" tint="ffffff"/>
  <motion name="reach" seconds="0.5"><track bone="1" channel="x" delay="0" keys="0 0 lin 0.5 30 lin"/></motion>
  <motion name="wake" seconds="0.1" next="2"/>
  <motion name="sway" seconds="1" loop="true"><track bone="0" channel="x" delay="0.25" wave="0 8 1 0"/></motion>
</animation></skeleton>)";

class AnimationTest : public BareStage {
protected:
    // The library lives only for this call, while the data is shared and may outlast it in the
    // nodes. A file that is refused gives null and leaves its message in `log`.
    std::shared_ptr<const AnimationData> load(const std::string& name, const std::string& skeleton,
                                              const std::string& atlas = ATLAS) {
        folder.write(name + "/skeleton.xml", skeleton);
        folder.write(name + "/texture.xml", atlas);
        picture(name + "/texture.png", Image(4, 4, WHITE));
        AnimationLibrary library(resources);
        library.load(AnimationFiles::in(name));
        return library.find("toy");
    }

    // The handler is set before the motion starts, so that no end goes unheard.
    AnimationNode& playToy(std::string_view motion) {
        auto& node = scene->add<AnimationNode>(resources, load("toy", SKELETON));
        node.onMotionEnd([this](AnimationNode&, const std::string& ended) { seen.push_back(ended); });
        node.play(motion);
        return node;
    }

    // The piece's box runs from -2 to 2 both ways, so its centre is where the last bone stands: at
    // rest (10, -5), 10 to the side and 5 down the turned arm.
    static void expectDotAt(const AnimationNode& node, float x, float y) {
        EXPECT_NEAR(node.poseBounds().centre().x, x, 0.01);
        EXPECT_NEAR(node.poseBounds().centre().y, y, 0.01);
    }
};

TEST_F(AnimationTest, EndsOnceOnItsLastStepAndHoldsThatFrame) {
    AnimationNode& toy = playToy("reach");
    // The track moves the arm along its own turned axis, which points down. Half of the 30 steps
    // give half of the 30 units: -5 - 15 = -20.
    step(15);
    expectDotAt(toy, 10, -20);
    // This makes 29 steps, one short of the end.
    step(14);
    EXPECT_THAT(seen, IsEmpty());
    step();
    EXPECT_THAT(seen, ElementsAre("reach"));

    step(100);
    expectDotAt(toy, 10, -35);
    EXPECT_THAT(seen, ElementsAre("reach"));
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(AnimationTest, FollowsItsTimeScaleAndStandsStillWhenStoppedOrCovered) {
    AnimationNode& toy = playToy("reach").setTimeScale(0.5);
    step(9);
    director.pushScene(std::make_shared<Scene>(director));
    step(100);
    director.popScene();
    // Nine steps before the cover and one after it, at half speed, are 1/12 of a second of the
    // motion. At 60 units a second that is 5, so the dot is at -5 - 5 = -10, and the 100 covered
    // steps have added nothing.
    step();
    expectDotAt(toy, 10, -10);

    toy.stop();
    step(100);
    expectDotAt(toy, 10, -10);
    EXPECT_THAT(seen, IsEmpty());
}

TEST_F(AnimationTest, GoesOnIntoALoopThatWrapsRoundAndNeverReports) {
    AnimationNode& toy = playToy("wake");
    // The first motion lasts 0.1 seconds, or 6 steps. Its next="2" counts from 0 and so names the
    // third motion.
    step(6);
    EXPECT_EQ(toy.motion(), "sway");
    // The wave swings 8 to each side, and its delay of a quarter round starts it at the far left:
    // 10 - 8 = 2.
    expectDotAt(toy, 2, -5);
    // Three rounds and a half end at the other side: 10 + 8 = 18.
    step(3 * 60 + 30);
    expectDotAt(toy, 18, -5);
    EXPECT_THAT(seen, ElementsAre("wake"));
}

TEST_F(AnimationTest, ItsEndHandlerMayPlayOnAndMayRemoveTheNode) {
    // The reference turns false once the node is gone, where a plain C++ reference would dangle.
    const NodeRef<AnimationNode> toy = playToy("wake");
    toy->onMotionEnd([this](AnimationNode& node, const std::string& ended) {
        if (ended == "wake") {
            node.play("reach");
        } else {
            node.removeFromParent();
            // The handler clears itself while it runs and still uses `this` and `ended` below, so
            // the node has to keep both alive until the call returns.
            node.onMotionEnd({});
        }
        seen.push_back(ended);
    });
    // 6 steps for the first motion and 30 for the second.
    step(36);
    EXPECT_THAT(seen, ElementsAre("wake", "reach"));
    EXPECT_FALSE(toy);
}

TEST_F(AnimationTest, AnUnknownMotionIsLoggedAndTheOldOneGoesOn) {
    AnimationNode& toy = playToy("reach");
    toy.play("dance");
    // The motions are numbered 0 to 2, so 3 is one past the last.
    toy.play(3);
    // The motion ends after 30 steps only if neither refused call started it afresh.
    step(30);
    EXPECT_EQ(log.errors().size(), 2);
    EXPECT_THAT(seen, ElementsAre("reach"));
}

TEST_F(AnimationTest, ADamagedFileIsLoggedByNameAndGivesNoAnimation) {
    // Each left text must stand in SKELETON, where its first occurrence is replaced. So parent="2"
    // makes the last bone, number 2, its own parent, and 0.7 puts the first key after the one at
    // 0.5.
    const std::vector<std::pair<std::string, std::string>> damages{
        {"</skeleton>", ""},
        {R"(parent="1")", R"(parent="2")"},
        {R"(bone="2")", R"(bone="3")"},
        {R"(track bone="1")", R"(track bone="-1")"},
        {R"(piece="dot")", R"(piece="dash")"},
        {R"(next="2")", R"(next="3")"},
        {R"(seconds="1")", R"(seconds="0")"},
        {"0.5 30 lin", "0.5 nan lin"},
        {"0.5 30 lin", "0.5 30"},
        {"0 0 lin", "0.7 0 lin"},
        {"0 8 1 0", "0 8 0 0"},
    };
    int number = 0;
    for (const auto& [sound, damaged] : damages) {
        SCOPED_TRACE(damaged);
        // A folder of its own for each damage keeps the cases apart and lets the logged path tell
        // which one was refused.
        const std::string name = "damaged" + std::to_string(++number);
        log.clear();
        EXPECT_FALSE(load(name, std::string(SKELETON).replace(SKELETON.find(sound), sound.size(), damaged)));
        EXPECT_THAT(log.errors(), ElementsAre(HasSubstr(name + "/skeleton.xml")));
    }
    log.clear();
    EXPECT_FALSE(load("atlas", SKELETON, "\x89PNG"));
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("atlas/texture.xml")));
    log.clear();
    // From the folder "outside", two steps up lead above the root of the resources.
    EXPECT_FALSE(load("outside", SKELETON, R"(<atlas picture="../../secret.png"/>)"));
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("outside/texture.xml")));
}

TEST_F(AnimationTest, AtlasesThatNameOnePictureDrawFromOneTextureInOneDrawCall) {
    const auto own = load("toy", SKELETON);
    // The path counts from the atlas's own folder: tints/red/../../toy/./texture.png comes down to
    // toy/texture.png. No picture is written to tints/red.
    const std::string named = R"(<atlas picture="../../toy/./texture.png">)";
    folder.write("tints/red/skeleton.xml", SKELETON);
    folder.write("tints/red/texture.xml", named + ATLAS.substr(std::string_view("<atlas>").size()));
    AnimationLibrary library(resources);
    library.load(AnimationFiles::in("tints/red"));
    const auto shared = library.find("toy");
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->picture, "toy/texture.png");
    EXPECT_EQ(library.pictureOf(AnimationFiles::in("tints/red")), "toy/texture.png");

    // Declared before the window, and so destroyed after it.
    const DriverLeaks driverLeaks;
    Window window{director, {.size = {100, 100}, .offscreen = true}};
    for (const auto& data : {own, shared, own, shared})
        scene->add<AnimationNode>(resources, data).setPosition(50, 50);
    window.present();
    EXPECT_EQ(window.drawCalls(), 1);
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(AnimationTest, ABusySoftLayerDrawsTheAnimationsOfOnePictureTogether) {
    const auto one = load("one", SKELETON);
    const auto other = load("other", SKELETON);
    const DriverLeaks driverLeaks;
    Window window{director, {.size = {100, 100}, .offscreen = true}};
    // Each covers the canvas, which fills two thirds of the window.
    for (int layer = 0; layer < 10; ++layer)
        scene->add<ColorLayer>(BLUE_GREY, Size(2000, 2000));
    auto& soft = scene->add<SoftLayer>();
    for (const auto& data : {one, other, one, other, one, other})
        soft.add<AnimationNode>(resources, data).setPosition(50, 50);
    window.present();
    const int calm = window.drawCalls();
    // One call for the ten layers together, and one for each of the six animations, since the
    // picture changes from each to the next.
    EXPECT_EQ(calm, 7);
    // The window was covered more than six times over: the next frame draws the three of each picture as one,
    // though it also hands the first layers on apart from the rest and lays the soft ones over.
    window.present();
    EXPECT_LT(window.drawCalls(), calm);
}

TEST(TrackTest, EveryEaseRunsFromOneKeyToTheNextWithoutAJump) {
    // The loop counts on Step being the last of the eases. It is left out here because it does
    // jump.
    for (int ease = 0; ease < static_cast<int>(KeyEase::Step); ++ease) {
        // The ease stands at the later key and shapes the way from the key before it.
        const Track track{.keys = {{1, 10}, {2, 20, static_cast<KeyEase>(ease)}}};
        for (int i = 900; i < 2100; ++i) {
            const float time = static_cast<float>(i) / 1000;
            // A straight run changes by 0.01 in a millisecond, so 0.2 allows an ease twenty times
            // as steep, but no jump of 10. The times also take in a tenth of a second before the
            // first key and after the last.
            ASSERT_NEAR(track.valueAt(time), track.valueAt(time + 0.001F), 0.2) << ease << " at " << time;
        }
    }
    const Track jump{.keys = {{1, 10}, {2, 20, KeyEase::Step}}};
    EXPECT_EQ(jump.valueAt(1.99F), 10);
    EXPECT_EQ(jump.valueAt(2), 20);
}

} // namespace
} // namespace quillomo
