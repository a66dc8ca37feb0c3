/*
 * Opens audio under drivers chosen by an environment variable, which has to be set before
 * openAudio, and runs the limiter over a mix in memory.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/Limiter.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace quillomo {
namespace {

TEST(AudioTest, WithoutADeviceTheGameIsSilent) {
    // SDL has no driver of this name, so no device can be opened.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    const LogCapture log;
    const auto audio = openAudio();
    EXPECT_NE(dynamic_cast<SilentAudio*>(audio.get()), nullptr);
    EXPECT_TRUE(log.errors().empty());
}

TEST(AudioTest, AMissingSoundIsLoggedOnce) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const LogCapture log;
    const auto audio = openAudio();
    for (int twice = 0; twice < 2; ++twice) {
        EXPECT_EQ(audio->playEffect("/none/pop.ogg", false, 1), SoundHandle::None);
        audio->playMusic("/none/tune.ogg", true);
    }
    EXPECT_EQ(log.count("pop.ogg"), 1);
    EXPECT_EQ(log.count("tune.ogg"), 1);
}

TEST(LimiterTest, TurnsALoudMomentDownWithoutFlatteningItAndRecovers) {
    std::vector<float> mix(100000, 0.5F);
    mix[1] = -3;
    mix[2] = -1.5F;
    Limiter().apply(mix);
    EXPECT_EQ(mix[0], 0.5F);
    // The loudest sample is turned down by 0.95 / 3, and the next by as much, to about -0.475.
    // Clipping would have made the two alike.
    EXPECT_NEAR(mix[1], -0.95, 1e-3);
    EXPECT_NEAR(mix[2], mix[1] / 2, 1e-3);
    EXPECT_EQ(mix.back(), 0.5F);
}

} // namespace
} // namespace quillomo
