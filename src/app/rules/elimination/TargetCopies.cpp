/*
 * Keeps one tally of copies for all removed objects, so the order in which they are offered
 * decides which of them still fly.
 */
#include "app/rules/elimination/TargetCopies.h"

#include "app/rules/field/Field.h"

namespace quillomo {

std::vector<ElementId> TargetCopies::takeBall(const CellContent& content) {
    std::vector<ElementId> copies;
    if (!content.ball || !spend(*content.ball))
        return copies;
    for (const auto& id : {content.ball, content.diamond, content.reward}) {
        if (id && (isTarget(*id) || isReward(*id)))
            copies.push_back(*id);
    }
    return copies;
}

bool TargetCopies::takeObject(ElementId id) {
    return (isTarget(id) || id == ElementId::Bird) && spend(id);
}

bool TargetCopies::spend(ElementId id) {
    const auto target = tbFinishAmount_.find(id);
    // What is not a target has no limit. A target at 0 keeps its entry, so isTarget still holds
    // for it: with a count of 2, the third request is refused.
    if (target == tbFinishAmount_.end())
        return true;
    if (target->second <= 0)
        return false;
    --target->second;
    return true;
}

} // namespace quillomo
