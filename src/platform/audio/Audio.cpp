/*
 * Plays effects and music through SDL_mixer, or falls back to silence when no device opens.
 * `openAudio` starts SDL's audio and hands the open device to `MixerAudio`, whose destructor
 * closes both. Effects are loaded on first use and kept by path; each playing takes a mixer
 * channel, and `voices_` records the handle and gain by channel, so that later calls find it. The
 * finished mix passes through the limiter in a callback.
 */
#include "platform/audio/Audio.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "platform/audio/Limiter.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace quillomo {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int VOICES = 32;
constexpr int EVERY_VOICE = -1;

int mixerVolume(float share) {
    return roundHalfUp(std::clamp(share, 0.F, 1.F) * MIX_MAX_VOLUME);
}

void limitMix(void* limiter, Uint8* mix, int bytes) {
    static_cast<Limiter*>(limiter)->apply({reinterpret_cast<float*>(mix), bytes / sizeof(float)});
}

/// Takes over a device that is already open and mixes in floating point, where a sum may pass full scale.
class MixerAudio final : public Audio {
public:
    MixerAudio() {
        Mix_AllocateChannels(VOICES);
        Mix_SetPostMix(limitMix, &limiter_);
    }

    ~MixerAudio() override {
        // The callback is unhooked first, since it uses `limiter_`, which dies with this object.
        // Music and chunks must be freed before the mixer closes; left to themselves, the members
        // would outlive the body of the destructor.
        Mix_SetPostMix(nullptr, nullptr);
        music_.reset();
        effects_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void preloadEffect(const std::string& path) override { effect(path); }
    void unloadEffect(const std::string& path) override { effects_.erase(path); }

    SoundHandle playEffect(const std::string& path, bool loop, float gain) override {
        Mix_Chunk* chunk = effect(path);
        const int voice = Mix_GroupAvailable(EVERY_VOICE);
        if (!chunk || voice < 0)
            return SoundHandle::None;
        // Counting from 1 keeps handles apart from `None`. Overwriting the entry makes the
        // channel's former handle match nothing, so a late stop cannot hit the new sound. The
        // volume is set before the start, as the channel may still have that of its last sound.
        voices_[voice] = {SoundHandle{++played_}, gain};
        applyVolume(voice);
        Mix_PlayChannel(voice, chunk, loop ? -1 : 0);
        return voices_[voice].handle;
    }

    void stopEffect(SoundHandle handle) override { withVoice(handle, Mix_HaltChannel); }
    void pauseEffect(SoundHandle handle) override { withVoice(handle, Mix_Pause); }
    void resumeEffect(SoundHandle handle) override { withVoice(handle, Mix_Resume); }
    void stopAllEffects() override { Mix_HaltChannel(EVERY_VOICE); }
    void pauseAllEffects() override { Mix_Pause(EVERY_VOICE); }
    void resumeAllEffects() override { Mix_Resume(EVERY_VOICE); }

    void setEffectsVolume(float volume) override {
        effectsVolume_ = volume;
        for (int voice = 0; voice < VOICES; ++voice)
            applyVolume(voice);
    }

    void playMusic(const std::string& path, bool loop) override {
        // The new file is loaded before the old music is freed, which stops it; if loading fails,
        // silence follows.
        music_.reset(Mix_LoadMUS(path.c_str()));
        if (music_)
            Mix_PlayMusic(music_.get(), loop ? -1 : 1);
        else
            reportUnusable(path);
    }

    void stopMusic() override { music_.reset(); }
    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }
    void setMusicVolume(float volume) override { Mix_VolumeMusic(mixerVolume(volume)); }

private:
    struct Voice {
        SoundHandle handle = SoundHandle::None;
        float gain = 1;
    };

    using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    Mix_Chunk* effect(const std::string& path) {
        const auto [entry, isNew] = effects_.try_emplace(path, nullptr, Mix_FreeChunk);
        // A failed load stays in the map as null, so the file is not tried again until
        // `unloadEffect` erases the entry.
        if (isNew)
            entry->second.reset(Mix_LoadWAV(path.c_str()));
        if (!entry->second)
            reportUnusable(path);
        return entry->second.get();
    }

    void withVoice(SoundHandle handle, auto operation) {
        const auto voice = std::ranges::find(voices_, handle, &Voice::handle);
        // Voices that have not played yet hold `None`, so the search alone would match one of
        // them.
        if (handle != SoundHandle::None && voice != voices_.end())
            operation(static_cast<int>(voice - voices_.begin()));
    }

    void applyVolume(int voice) { Mix_Volume(voice, mixerVolume(effectsVolume_ * voices_[voice].gain)); }

    void reportUnusable(const std::string& path) {
        if (reported_.insert(path).second)
            logError("Cannot play the sound {}", path);
    }

    std::map<std::string, Chunk> effects_;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
    std::array<Voice, VOICES> voices_;
    std::set<std::string> reported_;
    Limiter limiter_;
    float effectsVolume_ = 1;
    int played_ = 0;
};

} // namespace

std::unique_ptr<Audio> openAudio() {
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started && Mix_OpenAudio(SAMPLE_RATE, AUDIO_F32SYS, 2, BUFFER_SAMPLES) == 0)
        return std::make_unique<MixerAudio>();

    logInfo("Playing without sound: {}", SDL_GetError());
    if (started)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<SilentAudio>();
}

} // namespace quillomo
