#pragma once

#include "app/data/RewardList.h"

#include <vector>

namespace quillomo {

struct ActivityItem;
struct Services;

/// An item of an activity without a goal or a day, such as a pack, is `Unreached` until it is `Claimed`.
enum class ItemState { Unreached, Claimable, Claimed, Missed };

/// What the items of the activities ask for and give.
class Activities {
public:
    explicit Activities(Services& services) : services_(services) {}

    /// In the order of their places. Until the investment plan is bought, it has its tiers instead of its
    /// days.
    [[nodiscard]] const std::vector<ActivityItem>& listedItems(int activity) const;
    /// 1 during the first 24 hours after the start, which for the plan is its purchase; 0 or less before.
    [[nodiscard]] int getActivityOpenDay(int activity) const;
    /// The money paid for the recharge activity, and for any other the best extreme-mode score.
    [[nodiscard]] double progressOf(int activity) const;
    [[nodiscard]] ItemState stateOf(const ActivityItem& item) const;
    [[nodiscard]] RewardList rewardsOf(const ActivityItem& item) const;

    /// Grants the item and marks it as claimed.
    void claim(const ActivityItem& item) const;
    /// Buys a pack or a tier of the plan. With too few diamonds the shortage dialog opens.
    [[nodiscard]] bool buy(const ActivityItem& item) const;

private:
    void startPlan(int tier) const;

    Services& services_;
};

/// Whether each item belongs to one day, and is missed when that has passed.
[[nodiscard]] bool goesByDay(int activity);

} // namespace quillomo
