/*
 * Compares the player's total of stars with a table of tiers and pays the tiers out in table
 * order. The only thing saved is how many were claimed; that count is also the index of the next
 * tier. Reordering the table would therefore change what players still have coming.
 */
#include "app/modules/store/StarRewards.h"

#include "app/data/SaveViews.h"
#include "app/data/StoreTables.h"
#include "app/modules/Hub.h"
#include "app/modules/Services.h"
#include "app/modules/Statistics.h"
#include "app/modules/TableLoader.h"
#include "app/modules/Wallet.h"

#include <algorithm>
#include <cstddef>

namespace quillomo {

namespace {

constexpr int ALL_STARS = 3;

SaveValue claimedTiers(Services& services) {
    return services.dao["StarReward"]["count"];
}

const std::vector<StarRewardTier>& tiers(Services& services) {
    return services.tables.get<StoreTables>().starRewards;
}

} // namespace

int StarRewards::getAllStarNum() const {
    return SectionSave(services_.dao).getAllStarNum();
}

const StarRewardTier* StarRewards::nextTier() const {
    const auto next = static_cast<std::size_t>(claimedTiers(services_).get(0));
    return next < tiers(services_).size() ? &tiers(services_)[next] : nullptr;
}

int StarRewards::getRewardNum() const {
    const auto reached =
        std::ranges::count_if(tiers(services_), [total = getAllStarNum()](const StarRewardTier& tier) {
            return tier.stars <= total;
        });
    // With tiers at 10, 20 and 30 stars, a total of 25 and one tier claimed, this is 2 - 1 = 1.
    return static_cast<int>(reached) - claimedTiers(services_).get(0);
}

std::vector<int> StarRewards::levelsLackingStars() const {
    const SectionSave section(services_.dao);
    std::vector<int> levels;
    // Ends at the first locked level, so the open levels must form an unbroken run from 1.
    for (int level = 1; section.at(level) != SectionSave::LOCKED; ++level) {
        if (section.at(level) < ALL_STARS)
            levels.push_back(level);
    }
    return levels;
}

void StarRewards::claim() const {
    const StarRewardTier* tier = nextTier();
    if (!tier || getAllStarNum() < tier->stars)
        return;
    // The prize and the raised count share one transaction, as the count is what keeps a tier from
    // being paid twice.
    const SaveTransaction together(services_.dao);
    reportRewards(services_, {tier->reward});
    services_.wallet.setPropData({tier->reward});
    claimedTiers(services_).add(1);
    // Comes after the count was raised, because both the visibility and the red number are worked
    // out from it. The button hides once the last tier is claimed.
    services_.hub.setButtonState(
        {{.tag = HubTag::StarGift, .visible = nextTier() != nullptr, .red = getRewardNum()}});
}

} // namespace quillomo
