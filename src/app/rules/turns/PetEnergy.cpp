/*
 * Each pass adds 20 energy per ball plus a bonus rounded up to whole points, so a passBonus of 150
 * adds 2.
 */
#include "app/rules/turns/PetEnergy.h"

#include <cmath>
#include <utility>

namespace quillomo {
namespace {

constexpr int ENERGY_PER_BALL = 20;

} // namespace

bool PetEnergy::feedsOn(int balls) const {
    return balls > 0 && (powers_.activeSkill != 0 || powers_.passiveSkill != 0);
}

std::optional<int> PetEnergy::absorb(int balls) {
    if (!feedsOn(balls))
        return std::nullopt;
    energy_ += ENERGY_PER_BALL * balls + static_cast<int>(std::ceil(powers_.passBonus / 100.0));
    // Reaching the cap marks the skill as handed out even when there is no active one; release()
    // clears the mark.
    if (energy_ < powers_.cap || std::exchange(skillPending_, true) || powers_.activeSkill == 0)
        return std::nullopt;
    return powers_.activeSkill;
}

bool PetEnergy::release() {
    if (powers_.cap == 0 || energy_ < powers_.cap)
        return false;
    skillPending_ = false;
    energy_ -= powers_.cap;
    return true;
}

} // namespace quillomo
