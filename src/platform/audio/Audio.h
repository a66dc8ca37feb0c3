#pragma once

#include <memory>
#include <string>

namespace quillomo {

/// Names one playing of an effect. It is safe to use after that has ended.
enum class SoundHandle { None = 0 };

/// Sound effects and one channel of music. Files are given by their full paths (`Resources::find`); one
/// that cannot be played is logged once. Volumes and gains run from 0 to 1.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void preloadEffect(const std::string& path) = 0;
    virtual void unloadEffect(const std::string& path) = 0;
    virtual SoundHandle playEffect(const std::string& path, bool loop, float gain) = 0;
    virtual void stopEffect(SoundHandle handle) = 0;
    virtual void pauseEffect(SoundHandle handle) = 0;
    virtual void resumeEffect(SoundHandle handle) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;

    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
};

/// Plays nothing. Tests derive from it to hear what is played.
class SilentAudio : public Audio {
public:
    void preloadEffect(const std::string&) override {}
    void unloadEffect(const std::string&) override {}
    SoundHandle playEffect(const std::string&, bool, float) override { return SoundHandle{++played_}; }
    void stopEffect(SoundHandle) override {}
    void pauseEffect(SoundHandle) override {}
    void resumeEffect(SoundHandle) override {}
    void stopAllEffects() override {}
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
    void setEffectsVolume(float) override {}

    void playMusic(const std::string&, bool) override {}
    void stopMusic() override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    void setMusicVolume(float) override {}

private:
    int played_ = 0;
};

/// The sound device or, when there is none, silence.
[[nodiscard]] std::unique_ptr<Audio> openAudio();

} // namespace quillomo
