#pragma once

#include "app/rules/level/ScoreEvent.h"

#include <utility>
#include <vector>

namespace quillomo {

struct CellContent;

/// Decides what flies off when an object is removed: a copy of each target, up to its count, and every
/// reward box and freed bird.
class TargetCopies {
public:
    explicit TargetCopies(ElementCounts targets) : tbFinishAmount_(std::move(targets)) {}

    [[nodiscard]] bool isTarget(ElementId id) const { return tbFinishAmount_.contains(id); }

    /// The ball, its diamond and its box, as far as they fly. Nothing does from a ball of a target colour
    /// whose copies are used up.
    [[nodiscard]] std::vector<ElementId> takeBall(const CellContent& content);
    /// Whether a destroyed obstacle or a dead monster flies.
    [[nodiscard]] bool takeObject(ElementId id);

private:
    /// False only for a target with no copy left.
    [[nodiscard]] bool spend(ElementId id);

    /// The copies still to fly.
    ElementCounts tbFinishAmount_;
};

} // namespace quillomo
