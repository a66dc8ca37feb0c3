/*
 * Creates effects by id on the stage, lets time run with `step()` or `advance()`, and checks size,
 * pace, sounds, logged errors and the report of the end. The reports of `create()` gather in
 * `seen`, so a test that looks at it for several ids in a loop clears it for each. Effects that do
 * not remove themselves stay on the scene, which is why some loops take them off by hand.
 */
#include "app/ui/effects/EffectStage.h"
#include "platform/animation/AnimationData.h"

#include <gmock/gmock.h>

namespace quillomo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SpecialEffectTest : public EffectStage {
protected:
    // An end is noted by its motion's name, with " removed" added if the node had already left its
    // parent, so the order of removal and report can be checked.
    AnimationNode& create(int id, bool autoRemove = false) {
        const auto noteEnd = [this](AnimationNode& node, const std::string& motion) {
            seen.push_back(node.parent() ? motion : motion + " removed");
        };
        return effects.createSkeletonEffect({*scene, id, {100, 300}, 7, noteEnd, autoRemove});
    }
};

TEST_F(SpecialEffectTest, EveryRowIsBuiltAndShowsSomething) {
    ASSERT_FALSE(rows.empty());
    for (const auto& [id, row] : rows) {
        if (row.name.ends_with(".plist")) {
            effects.createEmitter({*scene, id});
            continue;
        }
        AnimationNode& node = create(id);
        node.advance(0.3);
        EXPECT_FALSE(node.poseBounds().size().isEmpty()) << id;
    }
    for (const char* file : {"test1.plist", "WinRewardTime.plist", "rollBgEffect_1.plist"})
        effects.quickParticle(*scene, file);
    for (int pet = 1; pet <= 5; ++pet) {
        for (const char* motion : {"normal", "jump", "attack"})
            effects.quickSkeleton(*scene, "pet_" + std::to_string(pet)).play(motion);
    }
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(SpecialEffectTest, AQuickSkeletonCanRemoveItselfAfterOneMotion) {
    const NodeRef burst(effects.quickSkeletonAuto(*scene, rows.at(1021).name, {100, 300}, 0));
    ASSERT_TRUE(burst);
    burst->advance(10);
    EXPECT_TRUE(scene->children().empty());
}

TEST_F(SpecialEffectTest, WhatIsWaitedForOrRemovesItselfEndsOnce) {
    for (const int id :
         {1001, 1004, 1008, 1009, 1019, 1021, 1022, 1023, 1026, 1027, 1028, 1029, 1030, 1033,
          1044, 2002, 2004, 2014, 4001, 4007, 4008, 4009, 4010, 4011, 4012, 5001, 5002, 5003}) {
        seen.clear();
        AnimationNode& node = create(id);
        // Ids above 5000 get 15 seconds to end, the others 3. The count must be exactly one:
        // without a report a waiting caller would hang, with two it would go on twice.
        step(STEPS_PER_SECOND * (id > 5000 ? 15 : 3));
        EXPECT_EQ(seen.size(), 1) << id;
        node.removeFromParent();
    }
    // These take themselves off, and the scene can be empty afterwards only because the loop above
    // removed its own nodes.
    for (const int id : {3000, 3001, 3002, 3003, 3004, 3005, 3011, 3012, 3018})
        effects.createParticle({*scene, id});
    step(3 * STEPS_PER_SECOND);
    EXPECT_THAT(scene->children(), IsEmpty());
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(SpecialEffectTest, TheMotionsThatScreensChainEndUnderTheirNames) {
    for (const auto& [id, motion] :
         {std::pair{2002, "run"}, {2007, "zb"}, {1033, "action"}, {1033, "boom"}}) {
        seen.clear();
        AnimationNode& node = create(id);
        // `seen` may hold just the name played here, so a motion that the setup had started must
        // not report as well.
        node.play(motion);
        step(2 * STEPS_PER_SECOND);
        EXPECT_THAT(seen, ElementsAre(motion));
    }
    for (const auto& [id, motion] : {std::pair{2007, "run"}, {2007, "show"}, {2000, "right"}, {2000, "down"}})
        EXPECT_TRUE(create(id).hasMotion(motion)) << motion;
}

TEST_F(SpecialEffectTest, TheItemBlastIsItsArmatureAndIsRemovedBeforeItReports) {
    // Id 1001 takes its armature and its sound from row 4013, so the sound is set there.
    rows.at(4013).sound = 77;
    EXPECT_EQ(create(1001, true).data()->name, rows.at(4013).name);
    step(2 * STEPS_PER_SECOND);
    EXPECT_THAT(sounds, ElementsAre(77));
    EXPECT_THAT(seen, ElementsAre("blast removed"));
}

TEST_F(SpecialEffectTest, ABallBurstIsAnArmatureAtDepthZeroThatNeverReports) {
    // The depth of 15 asked for gives way to 0, and the callback fails the test if it runs.
    Node& burst = effects.createParticle(
        {.target = *scene, .id = 3007, .z = 15, .fun = [](auto&, auto&) { ADD_FAILURE(); }});
    EXPECT_EQ(dynamic_cast<AnimationNode&>(burst).data()->name, rows.at(4009).name);
    EXPECT_EQ(burst.depth(), 0);
    step(2 * STEPS_PER_SECOND);
    EXPECT_THAT(scene->children(), IsEmpty());
}

TEST_F(SpecialEffectTest, EachIdGetsItsSetup) {
    const AnimationNode& plain = create(1021);
    EXPECT_EQ(plain.scale(), Vec2(2, 2));
    EXPECT_EQ(plain.timeScale(), 0.5);
    EXPECT_EQ(plain.depth(), 7);
    EXPECT_EQ(create(1019).position(), Vec2(100, 100));
    EXPECT_EQ(create(4001).data()->motions.at(3).name, create(4001).motion());
    EXPECT_TRUE(create(1040).childByName(SpecialEffect::BOSS_BG));

    const Node& bubble = *create(2027).children().at(0);
    EXPECT_EQ(dynamic_cast<const AnimationNode&>(bubble).data()->name, "effect/" + rows.at(2026).name);
    EXPECT_EQ(bubble.scale(), Vec2(1, 1));

    const AnimationNode& glow = create(2005);
    EXPECT_EQ(glow.opacity(), 0);
    step(18);
    EXPECT_EQ(glow.opacity(), 160);
}

// The bake undoes the line `shown`, so it must agree with the setup of the id.
TEST_F(SpecialEffectTest, AnEffectIsShownAtTheSizeAndPaceOfItsScript) {
    for (const int id :
         {1003, 1004, 1006, 1021, 1022, 1024, 1034, 1035, 1036, 1039, 1043, 2014, 2019, 2027}) {
        AnimationNode& node = create(id);
        // For 1021 the node is scaled by 2, so the scale of its first bone must be 0.5 to give 1.
        EXPECT_NEAR(node.scale().x * node.data()->bones.at(0).scale.x, 1, 0.001) << id;
        node.removeFromParent();
    }

    const AnimationNode& hand = create(2006);
    EXPECT_LT(hand.poseBounds().centre().y, 0) << "the finger points up at the node";
    create(2014);
    // Pins the pace to a single step: after 155 nothing has ended, and the 156th ends the motion.
    step(155);
    EXPECT_THAT(seen, IsEmpty());
    step();
    EXPECT_THAT(seen, ElementsAre("open"));
}

TEST_F(SpecialEffectTest, AnEffectThatCannotBeBuiltIsLoggedAndHoldsNothingUp) {
    // One id gets a row that names nothing to load, the other has no row. Both still report an
    // end, with an empty motion name and no parent, so whoever waits goes on.
    rows[1019] = {"noSuchHammer", 77};
    create(1019, true);
    create(999, true);
    step();
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("noSuchHammer"), HasSubstr("999")));
    EXPECT_THAT(sounds, IsEmpty());
    EXPECT_THAT(seen, ElementsAre(" removed", " removed"));
}

} // namespace
} // namespace quillomo
