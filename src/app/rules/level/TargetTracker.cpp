/*
 * Runs two countdowns from the same start, one for removal and one for arrival. Entries stay in
 * the maps at 0, so a finished target is still known as one.
 */
#include "app/rules/level/TargetTracker.h"

#include <algorithm>

namespace quillomo {
namespace {

bool allDone(const ElementCounts& counts) {
    // `all_of` is true for an empty map; without the first test, a level that has no object
    // targets would count as won.
    return !counts.empty() &&
           std::ranges::all_of(counts, [](const auto& entry) { return entry.second == 0; });
}

void lower(ElementCounts& counts, ElementId id, int amount) {
    if (const auto found = counts.find(id); found != counts.end())
        found->second = std::max(found->second - amount, 0);
}

} // namespace

TargetTracker::TargetTracker(const std::vector<LevelTarget>& targets) {
    for (const LevelTarget& target : targets)
        toRemove_[toElementId(target.id)] = target.count;
    toArrive_ = toRemove_;
}

bool TargetTracker::allRemoved() const {
    return allDone(toRemove_);
}

bool TargetTracker::allArrived() const {
    return allDone(toArrive_);
}

void TargetTracker::countRemoved(const ElementCounts& removed) {
    for (const auto& [id, count] : removed)
        lower(toRemove_, id, count);
}

void TargetTracker::countArrival(ElementId id) {
    lower(toArrive_, id, 1);
}

} // namespace quillomo
