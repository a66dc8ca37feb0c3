#include "platform/audio/Audio.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace quillomo {
namespace {

TEST(AudioTest, WithoutADeviceTheGameIsSilent) {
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

} // namespace
} // namespace quillomo
