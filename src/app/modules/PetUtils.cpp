/*
 * Keeps the player's pets in the save and combines them with the pet tables into levels, skills
 * and bonuses. Access to the saved pets goes through one step that creates the list or restores
 * unreadable ids, so even plain reads may write. Callers count pets from 1 while the saved list
 * counts from 0, and the shift is made where an entry is addressed. Table lookups fall back to a
 * valid row and clamp the level, which lets the skill and bonus calculations work without checks
 * of their own.
 */
#include "app/modules/PetUtils.h"

#include "app/data/DAO.h"
#include "app/data/ItemId.h"
#include "app/data/TableFile.h"
#include "app/modules/Services.h"
#include "app/modules/Statistics.h"
#include "app/modules/TableLoader.h"
#include "app/modules/tasks/TaskManage.h"
#include "base/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace quillomo {
namespace {

constexpr std::string_view PET_KEY = "Pet";
// The order has to match that of `PetBonus` and of the `bonuses` in the level rows, since all
// three are read with the same index.
constexpr std::array<std::string_view, PET_BONUS_COUNT> VALUE_NAMES{"金币加成", "分数加成", "能量吸收",
                                                                    "下落减缓"};
// Sets the order of the skills in `getPetLvSkill`, which `unlockedSkillNews` relies on when it
// compares two levels place by place.
constexpr std::array STAGES{SkillStage::Basic, SkillStage::Advanced, SkillStage::Passive};

// The id is saved as text, and one that does not parse becomes 0. Missing fields give a pet of
// level 1 that is not owned.
PetEntry readEntry(const SaveValue& saved) {
    return {.id = static_cast<int>(std::strtol(saved["id"].get("").c_str(), nullptr, 10)),
            .lv = saved["lv"].get(1),
            .unlock = saved["unlock"].get(0) == 1};
}

void writeEntry(const SaveValue& saved, const PetEntry& entry) {
    saved["id"].set(std::to_string(entry.id));
    saved["lv"].set(entry.lv);
    saved["unlock"].set(entry.unlock ? 1 : 0);
}

} // namespace

SaveValue PetUtils::savedList() const {
    SaveValue list = services_.dao[PET_KEY]["pet_data"];
    // Taken once, before the loop: the first entry written makes the list non-empty, and a later
    // test would stop after one pet.
    const bool isNew = list.size() == 0;
    // An entry whose id cannot be read is taken to be the pet that it was made for.
    const auto isToWrite = [&](int place) {
        // The size test comes first, so a place beyond the end of an existing list is not touched.
        // With 3 saved entries and 5 pets in the table, the last two are not added.
        return isNew || (place < list.size() && !list[place]["id"].find<std::string>());
    };
    // The list reaches the file whole, in one write.
    std::optional<SaveTransaction> together;
    int place = 0;
    for (const auto& [id, row] : services_.tables.get<PetTables>().pets) {
        if (isToWrite(place)) {
            // Opened at the first entry that needs writing, so an intact list is read without a
            // transaction.
            if (!together)
                together.emplace(services_.dao);
            const SaveValue saved = list[place];
            // Reads before writing, so a damaged entry keeps its level and ownership and gets a
            // new id alone.
            PetEntry entry = readEntry(saved);
            entry.id = id;
            writeEntry(saved, entry);
            saved["energy_top"].set(row.energyTop);
        }
        ++place;
    }
    return list;
}

std::vector<PetEntry> PetUtils::getPetData() const {
    const SaveValue list = savedList();
    std::vector<PetEntry> entries;
    for (int place = 0, count = list.size(); place < count; ++place)
        entries.push_back(readEntry(list[place]));
    return entries;
}

std::optional<PetEntry> PetUtils::petAt(int index) const {
    const SaveValue list = savedList();
    // Index 0 gives nothing, which is how `getCurWarPet` reports that no pet is chosen. In a list
    // of 4, index 4 reads place 3 and index 5 gives nothing.
    if (index < 1 || index > list.size())
        return std::nullopt;
    return readEntry(list[index - 1]);
}

// The index is not checked here and must lie between 1 and the length of the list. The transaction
// also covers whatever `savedList` writes.
void PetUtils::setPetData(int index, const PetEntry& entry) {
    const SaveTransaction together(services_.dao);
    writeEntry(savedList()[index - 1], entry);
}

int PetUtils::getPetCount() const {
    return static_cast<int>(std::ranges::count_if(getPetData(), &PetEntry::unlock));
}

int PetUtils::getAllPetLvTotal() const {
    int total = 0;
    for (const PetEntry& pet : getPetData())
        total += pet.unlock ? pet.lv : 0;
    return total;
}

void PetUtils::setPetUnLock(int petId) {
    std::vector<PetEntry> pets = getPetData();
    if (pets.empty())
        return;
    auto pet = std::ranges::find(pets, petId, &PetEntry::id);
    // An unknown id falls back to the first entry; `pets` is known not to be empty here.
    if (pet == pets.end())
        pet = pets.begin();
    pet->unlock = true;
    // The loaded entries are copies, so the change counts once it is written back. Achievements
    // are updated afterwards and can see the new pet.
    setPetData(static_cast<int>(pet - pets.begin()) + 1, *pet);
    services_.achievements.updateData({});
}

int PetUtils::getPetWarIndex() const {
    const SaveValue saved = services_.dao[PET_KEY]["pet_war_index"];
    // The first read stores 0, no pet, so the field exists from then on. `getPetSelectIndex`
    // instead reports a missing value as nothing.
    if (!saved.exists())
        saved.set(0);
    return saved.get(0);
}

void PetUtils::setPetWarIndex(int index) {
    services_.dao[PET_KEY]["pet_war_index"].set(index);
}

std::optional<PetEntry> PetUtils::getCurWarPet() const {
    return petAt(getPetWarIndex());
}

std::optional<PetEntry> PetUtils::fightPet() const {
    // Counts the owned pets first, so a stored index alone does not bring a pet into a level.
    return getPetCount() > 0 ? getCurWarPet() : std::nullopt;
}

std::optional<int> PetUtils::getPetSelectIndex() const {
    return services_.dao[PET_KEY]["pet_select_index"].find<int>();
}

void PetUtils::setPetSelectIndex(int index) {
    services_.dao[PET_KEY]["pet_select_index"].set(index);
}

int PetUtils::getCurPetSelectIndex() const {
    const std::vector<PetEntry> pets = getPetData();
    const auto owned = std::ranges::find_if(pets, &PetEntry::unlock);
    // Returns an index counted from 1, or 0 when no pet is owned.
    return owned == pets.end() ? 0 : static_cast<int>(owned - pets.begin()) + 1;
}

const PetRow& PetUtils::getPetTableData(int petId) const {
    if (const PetRow* row = findRow(services_.tables.get<PetTables>().pets, petId))
        return *row;
    logError("pet {} has no row in pet_attr", petId);
    // Static, because a reference to it is returned. Its single level row keeps the clamp in
    // `getPetLvData` and the `back()` in `getPetValue` valid. A level 1 pet that gets this row is
    // at its top, and its source makes `buyPet` refuse it.
    static const PetRow STAND_IN{.icon = "pet_icon_1.png",
                                 .energyTop = 1,
                                 .source = PetSource::Tutorial,
                                 .levels = {{.currency = ItemId::COIN}}};
    return STAND_IN;
}

const PetLevelRow& PetUtils::getPetLvData(int petId, int level) const {
    // For a pet with 10 levels, level 0 reads the first row and level 12 the last. This needs at
    // least one level row per pet, or the clamp would have its bounds reversed.
    return getPetTableData(petId)
        .levels[static_cast<std::size_t>(std::clamp(level, 1, getPetLvMax(petId)) - 1)];
}

int PetUtils::getPetLvMax(int petId) const {
    return static_cast<int>(getPetTableData(petId).levels.size());
}

PetSkillEntry PetUtils::skillEntry(int petId, int level, SkillStage stage) const {
    // The level must have a skill at this stage. Callers test for a number other than 0 or pass
    // the stage's first level.
    return {services_.tables.get<PetTables>().skills.at(getPetLvData(petId, level).skill(stage)), stage, {}};
}

std::vector<PetSkillEntry> PetUtils::getPetLvSkill(int petId, int level) const {
    std::vector<PetSkillEntry> skills;
    for (const SkillStage stage : STAGES) {
        if (getPetLvData(petId, level).skill(stage) != 0)
            skills.push_back(skillEntry(petId, level, stage));
    }
    return skills;
}

std::vector<PetSkillEntry> PetUtils::getPetLvSkill2(int petId, int level) const {
    const std::map<SkillStage, int> firstLevels = getSkillUnLockLv(petId);
    const auto advanced = firstLevels.find(SkillStage::Advanced);
    std::vector<PetSkillEntry> skills;
    for (const auto& [stage, firstLevel] : firstLevels) {
        if (getPetLvData(petId, level).skill(stage) != 0) {
            skills.push_back(skillEntry(petId, level, stage));
            // While the advanced stage is still ahead, the basic skill carries the hint for it.
            // That is why the branch below leaves the advanced stage out.
            if (stage == SkillStage::Basic && advanced != firstLevels.end() && level < advanced->second)
                skills.back().tips = fmt::format("{}级后进阶哦", advanced->second);
        } else if (stage != SkillStage::Advanced && level < firstLevel) {
            // Shows a future skill as it will be at its first level. With basic from 1, advanced
            // from 5 and passive from 8, level 3 lists the basic skill with a hint for 5 and the
            // passive one with a hint for 8.
            skills.push_back(skillEntry(petId, firstLevel, stage));
            skills.back().tips = fmt::format("{}级解锁技能", firstLevel);
        }
    }
    return skills;
}

std::map<SkillStage, int> PetUtils::getSkillUnLockLv(int petId) const {
    const PetRow& pet = getPetTableData(petId);
    std::map<SkillStage, int> firstLevels;
    for (const SkillStage stage : STAGES) {
        const auto first = std::ranges::find_if(
            pet.levels, [stage](const PetLevelRow& row) { return row.skill(stage) != 0; });
        // A stage numbered above the pet's `stageCount` is left out even if some level names a
        // skill for it, so neither hints nor news mention it. The position found is turned into a
        // level by adding 1.
        if (static_cast<int>(stage) <= pet.stageCount && first != pet.levels.end())
            firstLevels[stage] = static_cast<int>(first - pet.levels.begin()) + 1;
    }
    return firstLevels;
}

PetValues PetUtils::getPetValue(int petId, int level) const {
    const PetLevelRow& now = getPetLvData(petId, level);
    // The last row is the top level, so the maxima do not depend on `level`.
    const PetLevelRow& top = getPetTableData(petId).levels.back();
    PetValues values;
    for (std::size_t kind = 0; kind < values.size(); ++kind)
        values[kind] = {VALUE_NAMES[kind], now.bonuses[kind], top.bonuses[kind]};
    return values;
}

PetValues PetUtils::getPetTotalValue() const {
    PetValues totals;
    for (std::size_t kind = 0; kind < totals.size(); ++kind)
        totals[kind].name = VALUE_NAMES[kind];
    for (const PetEntry& pet : getPetData()) {
        const PetValues values = getPetValue(pet.id, pet.lv);
        for (std::size_t kind = 0; kind < totals.size(); ++kind) {
            // A pet that is not owned adds nothing here but still raises the maximum. An owned pet
            // at 300 of 1000 and an unowned one with a top of 800 give 300 of 1800.
            totals[kind].points += pet.unlock ? values[kind].points : 0;
            totals[kind].pointsMax += values[kind].pointsMax;
        }
    }
    return totals;
}

double PetUtils::totalBonus(PetBonus kind) const {
    // A total of 1500 points gives 0.15.
    return getPetTotalValue().at(static_cast<std::size_t>(kind)).value();
}

double getValuePercent(double value, double maximum) {
    // A value above its maximum is divided by itself and gives 100; 3 of 8 gives 37.5. Zero and
    // negative values return early, so the divisor is always positive.
    return value <= 0 ? 0 : reservedDecimal(value / std::max(value, maximum) * 100, 1);
}

std::string percentText(int points) {
    // The format drops trailing zeros, and 14 significant digits hide the rounding noise of the
    // division: 1205 becomes "12.05%".
    return fmt::format("{:.14g}%", static_cast<double>(points) / PetValue::POINTS_PER_PERCENT);
}

} // namespace quillomo
