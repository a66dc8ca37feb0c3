/*
 * Joins each row of `pet_attr` with the growth table named after its key, and reads the skills and
 * the bonus rewards beside them. Without `pet_attr` the other pet tables are not read either, and
 * everything stays empty.
 */
#include "app/data/PetTables.h"

#include "app/data/ItemId.h"
#include "app/data/TableFile.h"

#include <algorithm>

namespace quillomo {
namespace {

constexpr int DEFAULT_ENERGY_TOP = 1000;
constexpr int COST_IN_DIAMONDS = 2;

PetLevelRow readLevel(const TableFile& file, const TableRow& row) {
    // A `cost_type` of 2 means diamonds; whatever else it says, the cost is in coins.
    const PetLevelRow level{.skills = {row.get<int>("ab1"), row.get<int>("ab2"), row.get<int>("ab3")},
                            .currency = row.get<int>("cost_type") == COST_IN_DIAMONDS ? ItemId::DIAMOND
                                                                                      : ItemId::COIN,
                            .cost = row.get<int>("cost_num"),
                            .bonuses = {row.get<int>("money_add"), row.get<int>("score_add"),
                                        row.get<int>("en_add"), row.get<int>("slow_add")}};
    // Each skill id other than 0 must have a row in `ab_type`, so that later lookups by these ids
    // find one.
    for (const int skill : level.skills) {
        if (skill != 0)
            file.requireRow("ab_type", skill);
    }
    return level;
}

void readSource(const TableRow& row, PetRow& pet) {
    // The number is cast unchecked, and one that matches no branch ends in the last, where
    // `source` keeps its default, `Sale`.
    const auto source = static_cast<PetSource>(row.get<int>("unlock_type"));
    if (source == PetSource::Tutorial || source == PetSource::NovicePack) {
        pet.source = source;
    } else if (source == PetSource::SaleAfterLevel) {
        // Here the field is a pair: [30, 60] is gate level 30 and price 60. In the last branch it
        // is the price alone.
        const auto terms = row.get<std::vector<int>>("unlock_argv");
        row.require(terms.size() == 2, "unlock_argv", "must be a level and a price");
        pet.source = source;
        pet.gateLevel = terms[0];
        pet.price = terms[1];
    } else {
        pet.price = row.get<int>("unlock_argv");
    }
}

PetRow readPet(const TableFile& file, const TableRow& row) {
    // The pet with key 103 grows by `pet_grow_103`. Its row 1 is required, so that a pet has at
    // least its first level.
    const std::string growth = "pet_grow_" + row.key();
    file.requireRow(growth, 1);
    // `stageCount` is the length of `ab`, capped at 3 because a level row has only three skill
    // slots; five entries still give 3.
    PetRow pet{.name = row.get<std::string>("name"),
               .icon = row.get<std::string>("icon"),
               .quality = row.get<int>("quality"),
               .energyTop = row.get("energy_top", DEFAULT_ENERGY_TOP),
               .stageCount = std::min(static_cast<int>(row.get<std::vector<int>>("ab").size()),
                                      static_cast<int>(SkillStage::Passive)),
               .levels =
                   file.sequence(growth, [&](const TableRow& level) { return readLevel(file, level); })};
    row.require(pet.energyTop > 0, "energy_top", "must be above 0");
    readSource(row, pet);
    return pet;
}

PetSkillRow readSkill(const TableRow& row) {
    return {row.get<std::string>("type"), row.get<std::string>("desc"), row.get<std::string>("icon")};
}

PetRewardRow readReward(const TableRow& row) {
    return {row.get<int>("percent"), row.get<int>("count")};
}

} // namespace

PetTables PetTables::read(const TableFile& file) {
    if (!file.has("pet_attr"))
        return {};
    return {.pets = file.keyed("pet_attr", [&](const TableRow& row) { return readPet(file, row); }),
            .skills = file.keyed("ab_type", readSkill),
            .rewards = file.sequence("pet_reward", readReward)};
}

} // namespace quillomo
