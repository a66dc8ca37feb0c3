#pragma once

#include "app/rules/field/Cell.h"
#include "app/rules/field/Element.h"

#include <map>
#include <optional>
#include <vector>

namespace quillomo {

struct Field;
struct PassMaps;

/// All that one cell loses in a pass.
struct TimelineEntry {
    Cell cell;
    std::optional<ElementId> nBallId;
    std::optional<ElementId> nObsId;
    /// The monster that a blast hits here.
    std::optional<int> nMonsterKey;
    std::optional<ElementId> nMacId;

    friend bool operator==(const TimelineEntry&, const TimelineEntry&) = default;
};

/// The entries of step 1, step 2 and so on, each list in cell order. A step may be empty, but not the last.
using Timeline = std::vector<std::vector<TimelineEntry>>;

[[nodiscard]] Timeline installEliminationInfo(const Field& field, const PassMaps& maps);

/// The balls by colour that count for tasks: one for each entry on a ball, even if only its cover goes.
[[nodiscard]] std::map<ElementId, int> taskBallsOf(const Field& field, const Timeline& timeline);

} // namespace quillomo
