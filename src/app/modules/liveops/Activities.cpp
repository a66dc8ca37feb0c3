/*
 * Decides whether the items of activities can be taken and what they give. An item's condition has
 * three meanings: a day number for day-bound activities, a goal for recharge and score, and a
 * price in diamonds in buy(). stateOf() weighs it against the open day or the progress, together
 * with the claimed mark that claim() sets. The investment plan sells its tiers first; startPlan()
 * then records the tier and the start, on which listedItems(), rewardsOf() and the open day
 * depend.
 */
#include "app/modules/liveops/Activities.h"

#include "app/data/ActivityTables.h"
#include "app/data/DAO.h"
#include "app/modules/BestScore.h"
#include "app/modules/OnlineParams.h"
#include "app/modules/Services.h"
#include "app/modules/TableLoader.h"
#include "app/modules/Wallet.h"
#include "base/WallClock.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace quillomo {
namespace {

constexpr const char* PLAN_BOUGHT = "isBuyLiCai";
constexpr const char* PLAN_TIER = "BuyLiCai";
constexpr const char* PLAN_START = "LiCaiTime";

SaveValue claimedMark(DAO& dao, const ActivityItem& item) {
    return dao["CompleteActivity_" + std::to_string(item.id)];
}

EpochSeconds startOf(Services& services, int activity) {
    if (activity == activityId::PLAN)
        return services.dao.RGET(PLAN_START, services.online.getServerTime());
    return services.online.activity(activity).value_or(OnlineActivity{}).startTime;
}

} // namespace

bool goesByDay(int activity) {
    return activity == activityId::DAILY_GIFT || activity == activityId::PLAN;
}

const std::vector<ActivityItem>& Activities::listedItems(int activity) const {
    const bool onSale = activity == activityId::PLAN && !services_.dao.RGET(PLAN_BOUGHT, false);
    return services_.tables.get<ActivityTables>().itemsOf(onSale ? activityId::PLAN_TIERS : activity);
}

int Activities::getActivityOpenDay(int activity) const {
    constexpr double LIMIT = std::numeric_limits<int>::max();
    const double seconds =
        static_cast<double>(services_.clock.now()) - static_cast<double>(startOf(services_, activity));
    // Rounds up, so seconds 1 to 86400 are day 1 and second 86401 opens day 2. The clamp is needed
    // because casting a double outside the range of int is undefined.
    return static_cast<int>(std::clamp(std::ceil(seconds / SECONDS_PER_DAY), -LIMIT, LIMIT));
}

double Activities::progressOf(int activity) const {
    return activity == activityId::RECHARGE ? services_.dao.RGET("recharge", 0.0)
                                            : BestScore(services_).value();
}

ItemState Activities::stateOf(const ActivityItem& item) const {
    const bool claimed = claimedMark(services_.dao, item).get(false);
    if (goesByDay(item.activityId)) {
        const int today = getActivityOpenDay(item.activityId);
        // On day 3, item 4 is unreached, item 3 can be claimed and item 2 is missed unless its
        // mark is set.
        if (item.condition > today)
            return ItemState::Unreached;
        if (!claimed && item.condition < today)
            return ItemState::Missed;
        return claimed ? ItemState::Claimed : ItemState::Claimable;
    }
    if (claimed)
        return ItemState::Claimed;
    // Without this test the price of a pack would be measured against the best score.
    const bool hasGoal =
        item.activityId == activityId::RECHARGE || item.activityId == activityId::EXTREME_SCORE;
    return hasGoal && item.condition <= progressOf(item.activityId) ? ItemState::Claimable
                                                                    : ItemState::Unreached;
}

RewardList Activities::rewardsOf(const ActivityItem& item) const {
    if (item.activityId != activityId::PLAN)
        return item.rewards;
    // Each reward of a plan item belongs to one tier, so the list must not be empty. A saved tier
    // of 5 with three rewards gives the third.
    const int tier = std::clamp(services_.dao.RGET(PLAN_TIER, 1), 1, static_cast<int>(item.rewards.size()));
    RewardList ofTier{item.rewards[static_cast<std::size_t>(tier - 1)]};
    ofTier.single = true;
    return ofTier;
}

void Activities::claim(const ActivityItem& item) const {
    // Goods and mark share one transaction. The state is not checked here, so callers consult
    // stateOf() first.
    const SaveTransaction together(services_.dao);
    services_.wallet.setPropData(rewardsOf(item));
    claimedMark(services_.dao, item).set(true);
}

bool Activities::buy(const ActivityItem& item) const {
    const SaveTransaction together(services_.dao);
    if (!services_.wallet.consumeDiamond(item.condition))
        return false;
    if (item.activityId == activityId::PLAN_TIERS)
        startPlan(item.insideId);
    else
        claim(item);
    return true;
}

void Activities::startPlan(int tier) const {
    // The server's time stands still during a run. Were it a day old, the plan's first day would be missed.
    const EpochSeconds serverTime = services_.online.getServerTime();
    const EpochSeconds now = services_.clock.now();
    services_.dao.save(PLAN_BOUGHT, true);
    services_.dao.save(PLAN_TIER, tier);
    // A server time 90000 seconds old would make the open day 2 at once. One second before now
    // makes it 1, where now itself would give 0.
    services_.dao.save(PLAN_START, serverTime <= now - SECONDS_PER_DAY ? now - 1 : serverTime);
}

} // namespace quillomo
