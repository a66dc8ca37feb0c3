#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

namespace quillomo {

class TableFile;

/// The stages of a pet's skills. The advanced skill takes the place of the basic one.
enum class SkillStage { Basic = 1, Advanced, Passive };

/// The four values of a pet, in the order in which they are shown.
enum class PetBonus { Coins, Score, Energy, SlowFall };
inline constexpr std::size_t PET_BONUS_COUNT = 4;

/// What a pet can do at one level: a row of its table `pet_grow_<id>`.
struct PetLevelRow {
    /// The skill id of each stage (`ab1` to `ab3`), or 0.
    std::array<int, 3> skills{};
    /// What the next level is paid in (see `ItemId`), and how much of it.
    int currency = 0;
    int cost = 0;
    /// By `PetBonus`, in hundredths of a percent.
    std::array<int, PET_BONUS_COUNT> bonuses{};

    [[nodiscard]] int skill(SkillStage stage) const { return skills.at(static_cast<std::size_t>(stage) - 1); }
    [[nodiscard]] int bonus(PetBonus kind) const { return bonuses.at(static_cast<std::size_t>(kind)); }
};

/// How a pet is come by.
enum class PetSource { Tutorial = 1, Sale = 2, SaleAfterLevel = 3, NovicePack = 4 };

/// A row of `pet_attr`, with the pet's growth table.
struct PetRow {
    std::string name;
    std::string icon;
    int quality = 1;
    /// The energy that one use of its skill takes.
    int energyTop = 0;
    PetSource source = PetSource::Sale;
    /// The level to pass first; only with `PetSource::SaleAfterLevel`.
    int gateLevel = 0;
    /// In diamonds.
    int price = 0;
    /// How many of the skill stages it has.
    int stageCount = 0;
    /// Level 1 is at index 0.
    std::vector<PetLevelRow> levels;
};

/// A row of `ab_type`.
struct PetSkillRow {
    /// The skill's name.
    std::string type;
    std::string desc;
    std::string icon;
};

/// A row of `pet_reward`: so many diamonds once the highest total bonus has reached the percentage.
struct PetRewardRow {
    int percent = 0;
    int count = 0;
};

struct PetTables {
    /// By pet id.
    std::map<int, PetRow> pets;
    /// By skill id; every skill that a growth table names is here.
    std::map<int, PetSkillRow> skills;
    /// Tier 1 is at index 0.
    std::vector<PetRewardRow> rewards;

    [[nodiscard]] static PetTables read(const TableFile& file);
};

} // namespace quillomo
