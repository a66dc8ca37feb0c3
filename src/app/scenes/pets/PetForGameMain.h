#pragma once

#include "app/rules/turns/PetEnergy.h"
#include "platform/scene/Node.h"

#include <optional>
#include <vector>

namespace quillomo {

class AnimationNode;
class Label;
class ProgressIndicator;
struct PetEntry;
struct Services;

/// Where an object of a pass vanishes, and how many seconds into the pass's playback.
struct EnergySource {
    Vec2 position{0, 0};
    double seconds = 0;
};

/// The fight pet in its slot below the field, with its energy bar; a locked slot when no pet fights. It
/// belongs at the origin of a field node.
class PetForGameMain : public Node {
public:
    explicit PetForGameMain(Services& services);

    /// 0 for none.
    [[nodiscard]] int getPetPassiveSkill() const { return energy_.powers().passiveSkill; }
    [[nodiscard]] Vec2 getPetPoint() const;

    /// Feeds it a pass. Gives the active skill once each time the bar has filled.
    [[nodiscard]] std::optional<int> addPetEn(int balls, const std::vector<EnergySource>& sources);
    /// Spends one bar of energy and plays the attack; false when there is too little.
    [[nodiscard]] bool PlayerSkillAi(); // NOLINT(readability-identifier-naming)

private:
    void addFigure(const PetEntry& pet);
    void addSlot();
    void writeEnergy();
    void moveBar();
    [[nodiscard]] float barPercent() const;

    void launchSpark(Vec2 from, Vec2 to);
    void absorbSpark();
    void playAttack();
    void addBurst();
    void motionEnded(const std::string& motion);

    Services& services_;
    PetEnergy energy_;
    /// Null when no pet fights.
    AnimationNode* figure_ = nullptr;
    Vec2 restingPlace_{0, 0};
    /// From the start of an attack until the pet is back in its place.
    bool isAttacking_ = false;
    Node* glow_ = nullptr;
    ProgressIndicator* bar_ = nullptr;
    Label* label_ = nullptr;
};

} // namespace quillomo
