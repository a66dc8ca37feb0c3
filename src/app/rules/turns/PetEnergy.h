#pragma once

#include <optional>

namespace quillomo {

/// What a pet brings into a level.
struct PetPowers {
    /// The energy that one use of the skill takes.
    int cap = 0;
    /// In hundredths of a point, gained once in each pass.
    int passBonus = 0;
    /// 0 for none.
    int activeSkill = 0;
    int passiveSkill = 0;
};

/// The fight pet's energy during one level. It may stand above the cap.
class PetEnergy {
public:
    /// That of no pet: it gathers nothing.
    PetEnergy() = default;
    PetEnergy(const PetPowers& powers, int energy) : powers_(powers), energy_(energy) {}

    [[nodiscard]] const PetPowers& powers() const { return powers_; }
    [[nodiscard]] int energy() const { return energy_; }
    /// Whether a pass that removes so many balls gives any energy.
    [[nodiscard]] bool feedsOn(int balls) const;

    /// Takes in a pass. At the cap it hands out the active skill, and then no other until the release.
    [[nodiscard]] std::optional<int> absorb(int balls);
    /// Spends one cap; false, and nothing changes, when there is less.
    [[nodiscard]] bool release();

private:
    PetPowers powers_;
    int energy_ = 0;
    bool skillPending_ = false;
};

} // namespace quillomo
