/*
 * Keeps one group dealt ahead for the preview and repeats the current group until noteLanding
 * makes the next one due.
 */
#include "app/rules/field/GroupSupply.h"

#include <utility>

namespace quillomo {
namespace {

constexpr Cell SUPER_BOMB_PLACE{6, 1};

FallGroup superBombGroup() {
    return {.balls = {{SUPER_BOMB_PLACE, ElementId::SuperBomb}}, .centre = SUPER_BOMB_PLACE};
}

} // namespace

GroupSupply::GroupSupply(Deal deal) : deal_(std::move(deal)), next_(deal_()) {
    next_.shapeId = 0;
}

FallGroup GroupSupply::take() {
    if (nSuperBomb_ > 0) {
        current_ = superBombGroup();
    } else if (isNextDue_) {
        current_ = std::exchange(next_, deal_()).group;
        isNextDue_ = false;
    }
    return current_;
}

void GroupSupply::noteLanding() {
    isNextDue_ = true;
    // A super bomb is paid off only on landing, so until then take hands it out again.
    if (current_ == superBombGroup())
        --nSuperBomb_;
}

} // namespace quillomo
