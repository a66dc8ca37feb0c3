#include "app/rules/elimination/Timeline.h"

#include "app/rules/elimination/PassMaps.h"
#include "app/rules/field/Field.h"

#include <algorithm>
#include <cstddef>

namespace quillomo {
namespace {

/// It is read from the maps that the commit reads, so that what is shown going is what goes.
TimelineEntry entryAt(const Field& field, const PassMaps& maps, Cell cell) {
    TimelineEntry entry{.cell = cell,
                        .nBallId = maps.tbBallElimination.get(cell),
                        .nMonsterKey = field.tbMonsterGrid.get(cell)};
    if (maps.destroysObstacle(field, cell))
        entry.nObsId = field.tbObstacle.at(cell).nId;
    if (maps.removesMachine(field, cell))
        entry.nMacId = field.tbMachine.at(cell);
    return entry;
}

} // namespace

Timeline installEliminationInfo(const Field& field, const PassMaps& maps) {
    Timeline timeline;
    for (const auto& [cell, step] : maps.tbEliPriority) {
        const TimelineEntry entry = entryAt(field, maps, cell);
        // The landing may have killed the monster that a bomb was marked to hit.
        if (entry == TimelineEntry{.cell = cell})
            continue;
        const auto number = static_cast<std::size_t>(step);
        timeline.resize(std::max(timeline.size(), number));
        timeline[number - 1].push_back(entry);
    }
    return timeline;
}

std::map<ElementId, int> taskBallsOf(const Field& field, const Timeline& timeline) {
    std::map<ElementId, int> balls;
    for (const auto& step : timeline) {
        for (const TimelineEntry& entry : step) {
            if (const auto ball = field.tbGroundBall.get(entry.cell); ball && isBallColor(*ball))
                ++balls[*ball];
        }
    }
    return balls;
}

} // namespace quillomo
