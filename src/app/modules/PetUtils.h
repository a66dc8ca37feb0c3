#pragma once

#include "app/data/PetTables.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillomo {

class SaveValue;
struct Services;

/// One pet of the saved list. The entry at index i, counted from 1, is pet 100 + i.
struct PetEntry {
    int id = 0;
    int lv = 1;
    /// Whether the player owns it.
    bool unlock = false;
};

/// One of the four values, of a pet or of all pets together.
struct PetValue {
    static constexpr int POINTS_PER_PERCENT = 100;

    std::string_view name;
    /// In hundredths of a percent, so that sums and comparisons are exact.
    int points = 0;
    int pointsMax = 0;

    /// As a share: 0.05 is 5 %.
    [[nodiscard]] double value() const { return points / (100.0 * POINTS_PER_PERCENT); }
};

/// By `PetBonus`.
using PetValues = std::array<PetValue, PET_BONUS_COUNT>;

struct PetSkillEntry : PetSkillRow {
    SkillStage stage = SkillStage::Basic;
    /// Tells of a level still to be reached; may be empty.
    std::string tips;
};

/// Knows which pets the player owns, at which levels they stand, which of them fights and what they are
/// worth. All of that lives in the save key `Pet`. An index counts from 1, and 0 stands for no pet.
class PetUtils {
public:
    explicit PetUtils(Services& services) : services_(services) {}

    // The player's pets.

    /// Every pet, owned or not. The first call saves the list, which is never extended afterwards.
    [[nodiscard]] std::vector<PetEntry> getPetData() const;
    /// Nothing for an index that the list does not have.
    [[nodiscard]] std::optional<PetEntry> petAt(int index) const;
    void setPetData(int index, const PetEntry& entry);

    [[nodiscard]] int getPetCount() const;
    [[nodiscard]] int getAllPetLvTotal() const;
    /// Makes the pet the player's and reports it. An id that no entry has unlocks the first pet.
    void setPetUnLock(int petId);

    /// The pet that fights.
    [[nodiscard]] int getPetWarIndex() const;
    void setPetWarIndex(int index);
    [[nodiscard]] std::optional<PetEntry> getCurWarPet() const;
    /// The pet that goes into a level: none while no pet is owned.
    [[nodiscard]] std::optional<PetEntry> fightPet() const;

    /// The pet that the pet screens showed last.
    [[nodiscard]] std::optional<int> getPetSelectIndex() const;
    void setPetSelectIndex(int index);
    /// The first owned pet.
    [[nodiscard]] int getCurPetSelectIndex() const;

    // What a pet is. A pet without a row is logged and stands in as one without skills or values; a level
    // outside its table counts as the nearest one.

    [[nodiscard]] const PetRow& getPetTableData(int petId) const;
    [[nodiscard]] const PetLevelRow& getPetLvData(int petId, int level) const;
    [[nodiscard]] int getPetLvMax(int petId) const;

    /// The skills that it has at this level.
    [[nodiscard]] std::vector<PetSkillEntry> getPetLvSkill(int petId, int level) const;
    /// The same with hints, and with the basic and passive skills that are still to come.
    [[nodiscard]] std::vector<PetSkillEntry> getPetLvSkill2(int petId, int level) const;
    /// The first level of each stage that it ever gets.
    [[nodiscard]] std::map<SkillStage, int> getSkillUnLockLv(int petId) const;

    /// The maxima are those of its top level.
    [[nodiscard]] PetValues getPetValue(int petId, int level) const;
    /// Sums the values of the owned pets, and the maxima of all pets.
    [[nodiscard]] PetValues getPetTotalValue() const;
    /// One of those sums as a share: what a level's coins or score are raised by.
    [[nodiscard]] double totalBonus(PetBonus kind) const;

private:
    [[nodiscard]] SaveValue savedList() const;
    [[nodiscard]] PetSkillEntry skillEntry(int petId, int level, SkillStage stage) const;

    Services& services_;
};

/// The value's share of its maximum in percent, to one decimal.
[[nodiscard]] double getValuePercent(double value, double maximum);

/// Hundredths of a percent in their shortest form: "7%", "1.5%".
[[nodiscard]] std::string percentText(int points);

} // namespace quillomo
