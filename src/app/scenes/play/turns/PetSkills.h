#pragma once

#include "app/rules/field/Cell.h"

namespace quillomo {

class Node;
class PassRunner;
struct PetSkillPlan;
struct PlayContext;

/// Plays the fight pet's active skills: sparks loop from the pet to their targets, which then blow up.
class PetSkills {
public:
    PetSkills(PlayContext& play, PassRunner& passes);

    /// Fires a skill; false, with nothing done, if it finds no target.
    [[nodiscard]] bool petSkillEnable(int skill);

private:
    void playPetSkillAni(const PetSkillPlan& plan);
    void launchSpark(Cell target);
    void strike(const PetSkillPlan& plan);

    PlayContext& play_;
    PassRunner& passes_;
    Node& sparkLayer_;
};

} // namespace quillomo
