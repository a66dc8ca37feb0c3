/*
 * Checks the sound table against the real sound files and against the effects that refer to it.
 * One test plays each row through the real mixer, one measures the length of the music, and one
 * looks for effects whose sound has no row.
 */
#include "app/data/CoreTables.h"
#include "app/data/EffectTables.h"
#include "app/modules/TableLoader.h"
#include "platform/audio/Audio.h"
#include "platform/resources/Resources.h"
#include "support/TestApp.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace quillomo {
namespace {

/// The last page of an Ogg file tells how many samples have passed.
double secondsOf(const std::string& ogg) {
    // A page starts with the four letters OggS, a version byte and a flag byte; the 64-bit sample
    // position follows at byte 6.
    constexpr size_t POSITION_OFFSET = 6;
    constexpr double SAMPLE_RATE = 44100;
    int64_t samples = 0;
    // Copied bytewise, as the position may lie at an address not aligned for an int64_t.
    std::memcpy(&samples, &ogg.at(ogg.rfind("OggS") + POSITION_OFFSET), sizeof samples);
    return static_cast<double>(samples) / SAMPLE_RATE;
}

TEST(SoundFilesTest, TheMixerLoadsEveryRow) {
    TestApp app;
    // Must be set before openAudio, so that no sound device is needed.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto audio = openAudio();
    const auto& rows = app.services().tables.get<CoreTables>().sound;
    ASSERT_FALSE(rows.empty());
    for (const auto& [id, row] : rows) {
        const auto path = app.services().resources.find("sound/" + row.music);
        ASSERT_TRUE(path) << id;
        if (row.isMusic)
            audio->playMusic(*path, row.loops);
        else
            EXPECT_NE(audio->playEffect(*path, row.loops, row.volume), SoundHandle::None) << id;
        // Clears the mixer, so looping effects do not pile up over the rows.
        audio->stopAllEffects();
    }
}

TEST(SoundFilesTest, TheFourTunesLoopAfterHalfAMinuteAtLeast) {
    TestApp app;
    for (const int id : {1001, 1002, 1003, 1004}) {
        const SoundRow& row = app.services().tables.get<CoreTables>().sound.at(id);
        EXPECT_TRUE(row.isMusic && row.loops) << id;
        EXPECT_GE(secondsOf(app.services().resources.read("sound/" + row.music).value()), 30) << id;
    }
}

TEST(SoundFilesTest, EverySoundThatAnEffectNamesHasARow) {
    TestApp app;
    const auto& sounds = app.services().tables.get<CoreTables>().sound;
    // A sound of 0 means that the effect has none.
    for (const auto& [id, row] : app.services().tables.get<EffectTables>().effect)
        EXPECT_TRUE(row.sound == 0 || sounds.contains(row.sound)) << id;
}

} // namespace
} // namespace quillomo
