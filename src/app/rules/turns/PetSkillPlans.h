#pragma once

#include "app/rules/elimination/Blasts.h"

#include <optional>
#include <vector>

namespace quillomo {

class Dice;

/// What one of the pet's active skills does on the field as it stands.
struct PetSkillPlan {
    /// A spark flies to each of them.
    std::vector<Cell> targets;
    Blast blast;
    /// The bombs whose effects are shown at each target.
    std::vector<BombType> effects;
};

/// Draws the skill's targets. There is no plan when it finds none, or when the id is no active skill.
[[nodiscard]] std::optional<PetSkillPlan> planPetSkill(const Field& field, int skillId, Dice& dice);

} // namespace quillomo
