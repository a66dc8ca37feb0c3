/*
 * Loads each baked sound through SDL_mixer and measures its samples: the highest peak, and the
 * steps at its start and end. Mix_LoadWAV converts to the format of the open device, so audio is
 * opened first and its format checked before the bytes are read as floats.
 */
#include "platform/audio/Audio.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <span>

namespace quillomo {
namespace {

namespace fs = std::filesystem;

/// Nowhere near full scale: the bake leaves 3 dB, and the encoding overshoots by less than one.
constexpr float HIGHEST_PEAK = 0.9F;
/// About -30 dB: a step from silence that the ear would still take for a tick is larger.
constexpr float LARGEST_STEP = 0.03F;
constexpr int CHANNELS = 2;

TEST(BakedSoundsTest, NoneClipsEachEffectStartsAndEndsInSilenceAndEachTuneLoopsWithoutAStep) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto audio = openAudio();
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    ASSERT_TRUE(Mix_QuerySpec(&frequency, &format, &channels));
    // The cast to float and the steps of two samples below hold only for this format.
    ASSERT_TRUE(format == AUDIO_F32SYS && channels == CHANNELS);

    // The sounds lie in res/sound beside the running program, which Linux names by this link.
    const fs::path folder = fs::read_symlink("/proc/self/exe").replace_filename("res") / "sound";
    int checked = 0;
    int looping = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        Mix_Chunk* chunk = Mix_LoadWAV(entry.path().c_str());
        ASSERT_NE(chunk, nullptr) << entry.path();
        const std::span samples(reinterpret_cast<const float*>(chunk->abuf), chunk->alen / sizeof(float));
        const auto name = entry.path().filename().string();
        const auto loudness = [](float sample) { return std::abs(sample); };
        EXPECT_LT(loudness(std::ranges::max(samples, {}, loudness)), HIGHEST_PEAK) << name;
        // A sound is a tune if the music folder holds an .abc file of the same stem.
        const bool loops = fs::exists(fs::path(QUILLOMO_MUSIC_DIR) / entry.path().stem().concat(".abc"));
        for (int channel = 0; channel < CHANNELS; ++channel) {
            const float first = samples[channel];
            // Channels alternate, so each channel's last sample is one of the last two.
            const float last = samples[samples.size() - CHANNELS + channel];
            if (loops) {
                // A loop goes from its last sample straight to its first, so only the step between
                // them counts.
                EXPECT_LT(std::abs(last - first), LARGEST_STEP) << name;
            } else {
                EXPECT_LT(std::abs(first), LARGEST_STEP) << name;
                EXPECT_LT(std::abs(last), LARGEST_STEP) << name;
            }
        }
        looping += loops ? 1 : 0;
        // The span looks into the chunk's memory, so the chunk is freed after the last look.
        Mix_FreeChunk(chunk);
        ++checked;
    }
    // At least one effect and one tune were checked; an empty folder would otherwise pass.
    EXPECT_GT(checked, looping);
    EXPECT_GT(looping, 0);
}

} // namespace
} // namespace quillomo
