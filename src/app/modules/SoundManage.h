#pragma once

#include "platform/audio/Audio.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace quillomo {

class Director;
class TableLoader;

/// The ids of the background music.
namespace Music { // NOLINT(readability-identifier-naming)
constexpr int MAP = 1001;
constexpr int LEVEL = 1002;
constexpr int EXTREME = 1003;
/// Of the goal-reached show and of super-bomb mode.
constexpr int FRENZY = 1004;
} // namespace Music

/// Plays the rows of the table `sound` by their ids.
class SoundManage {
public:
    static constexpr double USUAL_REFRESH = 0.1;

    SoundManage(Audio& audio, Director& director, const TableLoader& tables)
        : audio_(audio), director_(director), tables_(tables) {}

    /// `delay`, in seconds, replaces that of the row. A request within `refresh` seconds of the last accepted
    /// one for the same id is refused. Only a sound effect that plays has a handle other than `None`.
    SoundHandle play(int id, std::optional<double> delay = {}, double refresh = USUAL_REFRESH);

    void stop(SoundHandle handle);
    /// Music that waits for its delay still starts.
    void stopMusic() { audio_.stopMusic(); }
    void stopAllEffects() { audio_.stopAllEffects(); }

    void mute() { speak(0); }
    /// Sets the volume of the effects.
    void speak(float volume = 1) { audio_.setEffectsVolume(volume); }
    void muteMusic() { speakMusic(0); }
    void speakMusic(float volume = 1) { audio_.setMusicVolume(volume); }

    [[nodiscard]] std::string getSoundPath(int id) const;
    /// How often the id was asked for, whether the request was played or refused.
    [[nodiscard]] int timesAsked(int id) const;
    /// The ids asked for that have no row, which play nothing and are not logged.
    [[nodiscard]] const std::set<int>& idsWithoutRow() const { return idsWithoutRow_; }

private:
    [[nodiscard]] bool passesReplayGuard(int id, double refresh);
    void startMusic(const std::string& path, bool loops, double delay);
    SoundHandle startEffect(const std::string& path, bool loops, float gain, double delay);

    Audio& audio_;
    Director& director_;
    const TableLoader& tables_;
    /// For each id, the step of its last accepted request.
    std::map<int, std::int64_t> lastPlayed_;
    std::map<int, int> asked_;
    std::set<int> idsWithoutRow_;
};

} // namespace quillomo
