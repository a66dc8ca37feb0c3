#pragma once

#include "app/scenes/map/MapProfile.h"
#include "platform/scene/Task.h"

#include <functional>

namespace quillomo {

struct Services;

/// The hub's taps that have something to check or to wait for before a screen opens.
class HubActions {
public:
    HubActions(Services& services, const MapProfile& profile, Node& map)
        : services_(services), profile_(profile), map_(map) {}

    [[nodiscard]] bool isPetLevelPassed() const;
    [[nodiscard]] bool isOnline() const;

    void tapService();
    void tapLeaderboard();
    void tapNovicePack();
    void tapSignIn();
    void tapPets();
    void tapActivity();
    void tapClosedExtremeMode();
    void tapExtremeMode();
    /// Opens the pre-level screen of the extreme mode with no questions asked.
    void enterExtremeMode();

private:
    void tellUnlockLevel(int level);
    [[nodiscard]] bool wantsNickname() const;
    /// Sends a best score that the leaderboard still lacks, and then calls `done` with the outcome. With
    /// nothing to send that is true, at once.
    void submitPendingScore(const std::function<void(bool ok)>& done);
    /// Runs the action as soon as the online parameters are there.
    void passOnlineGate(const Callback& action);

    Services& services_;
    const MapProfile& profile_;
    Node& map_;
};

} // namespace quillomo
