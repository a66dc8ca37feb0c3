/*
 * Runs particle systems, a shattering sprite and a lightning bolt on a bare stage, and checks how
 * many steps they last and what colour they leave on screen. Emitters are written as files by
 * `emit` and loaded through the fixture's one library. Time passes only in steps, sixty to the
 * second, while colorAt draws the scene as it stands without moving it on.
 */
#include "platform/animation/AnimationLibrary.h"
#include "platform/animation/LightningBolt.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/animation/ShatterSprite.h"
#include "platform/scene/NodeRef.h"
#include "platform/window/Window.h"
#include "support/BareStage.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace quillomo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color RED{255, 0, 0};

class ParticleTest : public BareStage {
protected:
    /// Red squares that stand still and live for half a second: one at the start, and then `rate` a second.
    ParticleSystem& emit(const std::string& duration, const std::string& rate) {
        // The name joins both texts, so that "1" and "1e9" give 11e9.plist, which a test below
        // looks for in the log.
        const std::string file = duration + rate + ".plist";
        folder.write(file, fmt::format(R"(<plist><particles picture="dot.png"><emitter region="0 0 4 4"
            delay="0" duration="{}" burst="1" rate="{}" life="0.5 0.5" area="0 0" angle="0 0" speed="0 0"
            gravity="0 0" drag="0" size="40 40" grow="1 1" spin="0 0" tint="ff0000" fade="0 0" alpha="1 1"/>
            </particles></plist>)",
                                       duration, rate));
        picture("dot.png", Image(4, 4, WHITE));
        return scene->add<ParticleSystem>(resources, library.particles(file));
    }

    /// The colour on screen at a point of the scene.
    Color colorAt(int x, int y) {
        const Image frame =
            Window(director,
                   {.size = {192, 284}, .offscreen = true, .drawing = WindowOptions::Drawing::Software})
                .capture();
        // The window is a quarter of the canvas each way and its rows count from the top: (100,
        // 100) is column 25, row 284 - 25 = 259. A y below 4 would ask for the row past the last.
        return frame.at(x / 4, frame.height() - y / 4);
    }

    int stepsUntilGone(const NodeRef<>& node) {
        // The limit makes a node that stays for ever fail its test instead of hanging it.
        int steps = 0;
        for (; node && steps < 1000; ++steps)
            step();
        return steps;
    }

    AnimationLibrary library{resources};
};

TEST_F(ParticleTest, RemovesItselfWhenTheLastParticleHasDied) {
    // 60 steps of emitting, and 30 more for the last particle to live out its half second.
    EXPECT_EQ(stepsUntilGone(emit("1", "10")), 90);

    ParticleSystem& endless = emit("forever", "10");
    step(600);
    EXPECT_TRUE(endless.isEmitting());
    endless.stopEmitting();
    EXPECT_EQ(stepsUntilGone(endless), 30);
}

TEST_F(ParticleTest, FreeParticlesStayBehindAndGroupedOnesFollow) {
    ParticleSystem& system = emit("0", "0");
    system.setPosition(100, 100);
    step(2);
    system.setPosition(300, 100);
    step(2);
    EXPECT_EQ(colorAt(100, 100), RED);
    EXPECT_EQ(colorAt(300, 100), BLACK);

    // No step follows, so the switch alone moves the particle that is already out.
    system.setGrouped(true);
    EXPECT_EQ(colorAt(100, 100), BLACK);
    EXPECT_EQ(colorAt(300, 100), RED);
}

TEST_F(ParticleTest, AMovingEmitterLeavesATrailAsLongAsItsParticlesLive) {
    ParticleSystem& system = emit("forever", "60");
    for (int x = 0; x <= 700; x += 10) {
        system.setPosition(static_cast<float>(x), 100);
        step();
    }
    // Particles live 30 steps and the emitter moves 10 units in each, so the trail reaches back
    // 300 units, to about 400. With half a square of 20 it ends near 380, between the two points
    // tested.
    EXPECT_EQ(colorAt(700, 100), RED);
    EXPECT_EQ(colorAt(420, 100), RED);
    EXPECT_EQ(colorAt(360, 100), BLACK);
}

TEST_F(ParticleTest, ADamagedFileIsLoggedOnceAndShowsNothing) {
    emit("1", "1e9").setPosition(100, 100);
    emit("1", "1e9");
    step(2);
    EXPECT_EQ(colorAt(100, 100), BLACK);
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("11e9.plist")));
}

TEST_F(ParticleTest, TheShatterAndTheBoltAreSeenAndLastTheirTime) {
    auto& shatter = scene->add<ShatterSprite>(resources, picture("big.png", Image(80, 80, RED)), 20, 4);
    shatter.setPosition(200, 200);
    // The picture covers 160 to 240 both ways, so this point lies near its upper left corner.
    EXPECT_EQ(colorAt(170, 230), RED);
    EXPECT_EQ(stepsUntilGone(shatter), 120);

    auto& bolt = scene->add<LightningBolt>(Vec2(100, 100), Vec2(300, 100), 1);
    EXPECT_NE(colorAt(200, 100), BLACK);
    EXPECT_EQ(stepsUntilGone(bolt), 60);
}

} // namespace
} // namespace quillomo
