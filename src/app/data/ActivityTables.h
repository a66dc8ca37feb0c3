#pragma once

#include "app/data/RewardList.h"

#include <map>
#include <string>
#include <vector>

namespace quillomo {

class TableFile;

/// The activities that have rules of their own.
namespace activityId { // NOLINT(readability-identifier-naming)
constexpr int RECHARGE = 1001;
constexpr int EXTREME_SCORE = 1002;
constexpr int DAILY_GIFT = 1003;
/// The days of the investment plan.
constexpr int PLAN = 1004;
constexpr int DIAMOND_PACKS = 1005;
/// Not an activity: it marks the tiers in which the plan is sold.
constexpr int PLAN_TIERS = 2000;
} // namespace activityId

enum class ActivityKind { RewardList = 1, DoubleBonus, Notice, RedeemCode };

/// A row of `activity_count_table`.
struct ActivityRow {
    /// The row's number, from 1.
    int number = 0;
    /// The key of its record in the online parameter "activityCenter".
    int activityId = 0;
    ActivityKind kind = ActivityKind::RewardList;
    std::string titlePicture;
    std::string titleName;
    /// One line, for the task board's list.
    std::string summary;
    /// What the header of its content says.
    std::string content;
};

/// A row of `activity_itme_table`.
struct ActivityItem {
    int id = 0;
    int activityId = 0;
    /// Its place in the activity, from 1.
    int insideId = 0;
    std::string content;
    /// The money or score to reach, the day of a gift, or a price in diamonds.
    int condition = 0;
    /// The caption while it is not reached; for a tier of the plan, its description.
    std::string button;
    /// A day of the plan has one entry for each tier.
    RewardList rewards;
};

struct ActivityTables {
    std::vector<ActivityRow> activities;
    /// By activity id, each in the order of its places.
    std::map<int, std::vector<ActivityItem>> items;

    [[nodiscard]] const std::vector<ActivityItem>& itemsOf(int activity) const;

    [[nodiscard]] static ActivityTables read(const TableFile& file);
};

} // namespace quillomo
