/*
 * Turns a sound id into playing audio. `play` counts the request, applies the replay guard, looks
 * up the row and its file, and then takes the music or the effect path. Delays run on the
 * director's timers, and the guard measures time in director steps, so both follow the game's
 * stepping.
 */
#include "app/modules/SoundManage.h"

#include "app/data/CoreTables.h"
#include "app/data/TableFile.h"
#include "app/modules/TableLoader.h"
#include "base/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Director.h"

namespace quillomo {

SoundHandle SoundManage::play(int id, std::optional<double> delay, double refresh) {
    ++asked_[id];
    // The guard comes before the lookups, so a request that then finds no row or file still starts
    // a new interval.
    if (!passesReplayGuard(id, refresh))
        return SoundHandle::None;

    const auto& table = tables_.get<CoreTables>().sound;
    if (table.empty())
        logInfo("没有音效表");
    const SoundRow* row = findRow(table, id);
    if (row == nullptr) {
        idsWithoutRow_.insert(id);
        return SoundHandle::None;
    }

    const std::string name = "sound/" + row->music;
    const auto path = director_.resources().find(name);
    if (!path) {
        director_.resources().reportUnusable(name);
        return SoundHandle::None;
    }

    const double seconds = delay.value_or(row->delayMs / 1000);
    if (!row->isMusic)
        return startEffect(*path, row->loops, row->volume, seconds);
    startMusic(*path, row->loops, seconds);
    return SoundHandle::None;
}

void SoundManage::stop(SoundHandle handle) {
    if (handle != SoundHandle::None)
        audio_.stopEffect(handle);
}

int SoundManage::timesAsked(int id) const {
    const auto found = asked_.find(id);
    return found != asked_.end() ? found->second : 0;
}

std::string SoundManage::getSoundPath(int id) const {
    const SoundRow* row = findRow(tables_.get<CoreTables>().sound, id);
    return row != nullptr ? "res/sound/" + row->music : fmt::format("error sound path - {}", id);
}

bool SoundManage::passesReplayGuard(int id, double refresh) {
    const std::int64_t now = director_.stepCount();
    const auto [last, isFirst] = lastPlayed_.try_emplace(id, now);
    // The limit itself is refused: at 60 steps a second and a `refresh` of 0.5, 30 steps are too
    // soon and 31 pass. Even a `refresh` of 0 refuses a second request in the same step. A refusal
    // leaves the stored step alone, so repeated asking does not prolong the wait.
    if (!isFirst && static_cast<double>(now - last->second) / STEPS_PER_SECOND <= refresh)
        return false;
    last->second = now;
    return true;
}

void SoundManage::startMusic(const std::string& path, bool loops, double delay) {
    if (delay > 0)
        director_.after(delay, [this, path, loops] { audio_.playMusic(path, loops); });
    else
        audio_.playMusic(path, loops);
}

SoundHandle SoundManage::startEffect(const std::string& path, bool loops, float gain, double delay) {
    // Started at once and then paused, so that the caller has a handle to stop it by even during
    // the delay.
    const SoundHandle handle = audio_.playEffect(path, loops, gain);
    if (delay > 0) {
        audio_.pauseEffect(handle);
        director_.after(delay, [this, handle] { audio_.resumeEffect(handle); });
    }
    return handle;
}

} // namespace quillomo
