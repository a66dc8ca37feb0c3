/*
 * Decides whether a pet may be bought or raised and whether a bonus tier may be claimed, and
 * carries it out. Each deal first checks its conditions, then opens a save transaction in which
 * the payment and what it pays for belong together. Purchases and raises take money straight from
 * the resource save, while claimed diamonds go through the wallet. Tasks, tutorial and
 * achievements hear of a raise after its transaction has ended.
 */
#include "app/modules/PetDeals.h"

#include "app/data/ItemId.h"
#include "app/data/SaveViews.h"
#include "app/modules/GuideChains.h"
#include "app/modules/Navigation.h"
#include "app/modules/PetUtils.h"
#include "app/modules/Services.h"
#include "app/modules/Statistics.h"
#include "app/modules/TableLoader.h"
#include "app/modules/Wallet.h"
#include "app/modules/tasks/TaskManage.h"
#include "app/modules/tasks/TaskManageEx.h"
#include "base/CallIfSet.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

namespace quillomo {
namespace {

bool isGated(Services& services, const PetRow& pet) {
    return pet.source == PetSource::SaleAfterLevel && !SectionSave(services.dao).isPassed(pet.gateLevel);
}

/// Takes the price, or else opens the shortage dialog.
bool pay(Services& services, int currency, int price) {
    // Every currency other than diamonds is treated as coins. A balance equal to the price is
    // enough. The callers open the transaction, so that the deduction is never saved apart from
    // the purchase.
    const ResourceSave resource(services.dao);
    const bool inDiamonds = currency == ItemId::DIAMOND;
    if ((inDiamonds ? resource.diamond() : resource.coin()) < price) {
        services.navigation.showShortage(inDiamonds ? ShortageKind::Diamonds : ShortageKind::Coins);
        return false;
    }
    if (inDiamonds)
        resource.addDiamond(-price);
    else
        resource.addCoin(-price);
    return true;
}

/// The pet one level up, paid for; nothing when the money is short.
std::optional<PetEntry> raise(Services& services, int index, PetEntry pet) {
    // The row of the current level holds the price of the next one: going from 3 to 4 costs what
    // row 3 says. The caller has made sure that a next level exists.
    const PetLevelRow& row = services.pets.getPetLvData(pet.id, pet.lv);
    // Opened before the payment and closed on return, so the raise is complete before `celebrate`
    // is called.
    const SaveTransaction together(services.dao);
    if (!pay(services, row.currency, row.cost))
        return std::nullopt;
    ++pet.lv;
    services.pets.setPetData(index, pet);
    return pet;
}

// Returns the saved field itself rather than its number, so that it can be both read and advanced.
SaveValue claimedTiers(Services& services) {
    return services.dao["Pet"]["pet_valueReward_count"];
}

} // namespace

std::string petLockText(Services& services, const PetRow& pet) {
    if (isGated(services, pet))
        return fmt::format("通过第{}关后解锁购买", pet.gateLevel);
    if (pet.source == PetSource::NovicePack)
        return "购买新手大礼包获得";
    return pet.source == PetSource::Tutorial ? "新手引导获得" : "购买获得";
}

bool buyPet(Services& services, int index) {
    const std::optional<PetEntry> entry = services.pets.petAt(index);
    // Indexes outside the list and pets already owned are turned down without a message.
    if (!entry || entry->unlock)
        return false;
    const PetRow& pet = services.pets.getPetTableData(entry->id);
    if (pet.source == PetSource::Tutorial || pet.source == PetSource::NovicePack)
        return false;
    // Tested before the price, so a player who has not passed the level sees that message and not
    // the shortage dialog.
    if (isGated(services, pet)) {
        services.navigation.showTxt(fmt::format("通过{}关,解锁购买", pet.gateLevel));
        return false;
    }
    const SaveTransaction together(services.dao);
    if (!pay(services, ItemId::DIAMOND, pet.price))
        return false;
    services.pets.setPetUnLock(entry->id);
    services.navigation.showTxt("恭喜获得新宠物-" + pet.name);
    return true;
}

LevelUpResult levelUpPet(Services& services, int index,
                         const std::function<void(const PetEntry&)>& celebrate) {
    const std::optional<PetEntry> pet = services.pets.petAt(index);
    if (!pet || pet->lv >= services.pets.getPetLvMax(pet->id))
        return LevelUpResult::AtTop;
    // Works on the entry read above. `raise` changes its own copy and saves it, and nothing is
    // saved when the money is short.
    const std::optional<PetEntry> raised = raise(services, index, *pet);
    if (raised) {
        callIfSet(celebrate, *raised);
        services.tasks.upDateTask({.type = TaskType::LevelPet});
        services.tasks.upDateTask({.type = TaskType::DesPetLevel, .key = raised->id, .value = raised->lv});
    }
    // Reached after a raise and also when the money was short, since the tutorial waits for the
    // attempt. A pet at its top level has returned earlier.
    guideChains::petLevelUpTried(services);
    services.achievements.updateData({});
    return raised ? LevelUpResult::Raised : LevelUpResult::TooPoor;
}

std::vector<SkillNews> unlockedSkillNews(Services& services, int petId, int level) {
    const std::map<SkillStage, int> firstLevels = services.pets.getSkillUnLockLv(petId);
    // At level 1 this asks for level 0, which counts as level 1, so both lists are then the same.
    const std::vector<PetSkillEntry> before = services.pets.getPetLvSkill(petId, level - 1);
    const std::vector<PetSkillEntry> now = services.pets.getPetLvSkill(petId, level);
    std::vector<SkillNews> news;
    for (std::size_t place = 0; place < now.size(); ++place) {
        const PetSkillEntry& skill = now[place];
        // A skill is news at the first level of its stage; later levels of the same stage are
        // passed over.
        if (!firstLevels.contains(skill.stage) || firstLevels.at(skill.stage) != level)
            continue;
        // An advanced skill is announced under the name of the skill that held its place one level
        // earlier. If the list goes from [A] to [B, C], with B advanced and C passive and new, the
        // news is A's advance with delay 0 and C's unlocking with delay 1.
        const std::string& formerName = place < before.size() ? before[place].type : skill.type;
        news.push_back(
            {skill.stage == SkillStage::Advanced ? formerName + "技能进阶" : skill.type + "技能已解锁",
             static_cast<int>(place)});
    }
    return news;
}

int PetRewards::getTopValue() const {
    // Compares by points; the owned pets alone contribute to them.
    return std::ranges::max(services_.pets.getPetTotalValue(), {}, &PetValue::points).points;
}

std::vector<PetRewardRow> PetRewards::tiersLeft() const {
    const std::vector<PetRewardRow>& tiers = services_.tables.get<PetTables>().rewards;
    // The clamp keeps the start inside the table. With 5 tiers, a count of 2 leaves the last
    // three, and a count of 9 leaves none instead of running past the end.
    const int claimed = std::clamp(claimedTiers(services_).get(0), 0, static_cast<int>(tiers.size()));
    return {std::next(tiers.begin(), claimed), tiers.end()};
}

int PetRewards::getRewardCount() const {
    return static_cast<int>(
        std::ranges::count_if(tiersLeft(), [this](const PetRewardRow& tier) { return isReached(tier); }));
}

std::optional<PetRewardRow> PetRewards::nextTier() const {
    const std::vector<PetRewardRow> left = tiersLeft();
    return left.empty() ? std::nullopt : std::optional(left.front());
}

bool PetRewards::isReached(const PetRewardRow& tier) const {
    // A tier of 5 percent is reached at 500 points, and exactly 500 is enough.
    return getTopValue() >= tier.percent * PetValue::POINTS_PER_PERCENT;
}

bool PetRewards::claim() {
    // A copy of the tier, so advancing the count below does not change what is paid out.
    const std::optional<PetRewardRow> tier = nextTier();
    if (!tier || !isReached(*tier))
        return false;
    // The count and the diamonds move in one transaction, so a tier is not paid without being
    // marked as claimed. Each call claims one tier, even if several are reached.
    const SaveTransaction together(services_.dao);
    claimedTiers(services_).add(1);
    services_.wallet.setPropData({{ItemId::DIAMOND, tier->count}});
    Statistics(services_, AnalyticsKind::BonusCoin, {.coin = tier->count});
    return true;
}

} // namespace quillomo
