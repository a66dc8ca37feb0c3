#pragma once

#include "app/data/LevelTables.h"
#include "app/rules/level/ScoreEvent.h"

#include <vector>

namespace quillomo {

/// The objects that a level wants removed. Each is counted twice: when it is removed, which wins the
/// level, and when its picture has flown into its counter, which lets the win be shown.
class TargetTracker {
public:
    explicit TargetTracker(const std::vector<LevelTarget>& targets);

    [[nodiscard]] bool isTarget(ElementId id) const { return toArrive_.contains(id); }
    /// What each counter still shows.
    [[nodiscard]] const ElementCounts& toArrive() const { return toArrive_; }
    [[nodiscard]] const ElementCounts& toRemove() const { return toRemove_; }

    /// Neither holds on a level without such targets.
    [[nodiscard]] bool allRemoved() const;
    [[nodiscard]] bool allArrived() const;

    void countRemoved(const ElementCounts& removed);
    void countArrival(ElementId id);

private:
    ElementCounts toRemove_;
    ElementCounts toArrive_;
};

} // namespace quillomo
