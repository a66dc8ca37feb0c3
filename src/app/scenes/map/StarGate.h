#pragma once

#include "app/scenes/map/MapProfile.h"
#include "platform/scene/NodeRef.h"

namespace quillomo {

struct Services;

/// The cloud bank that hides the chapters ahead, and its lock.
class StarGate {
public:
    /// Draws nothing unless `progress` has a gate level.
    StarGate(Services& services, const MapProfile& profile, const MapProgress& progress, Node& map,
             Node& levelLayer);
    StarGate(const StarGate&) = delete;
    StarGate& operator=(const StarGate&) = delete;

    /// Opens the list of the levels that still lack stars.
    void openShowStarLayer();

private:
    void addCloudBank(Node& levelLayer, float gateHeight);
    /// Wobbles the lock and tells how many stars it wants.
    void UnLockClick(); // NOLINT(readability-identifier-naming)
    void showStarBubble();

    Services& services_;
    const MapProfile& profile_;
    std::optional<int> neededStars_;
    Node& map_;
    NodeRef<> lock_;
    NodeRef<> bubble_;
};

} // namespace quillomo
