/*
 * Reads the activities and their items from the data file. Either table may be missing, which
 * leaves its part empty. Items are checked row by row, sorted once by their place, and then dealt
 * out by activity, so each list comes out in order.
 */
#include "app/data/ActivityTables.h"

#include "app/data/TableFile.h"

#include <algorithm>
#include <limits>

namespace quillomo {
namespace {

/// The day of an item of the plan is its id less this.
constexpr int PLAN_DAY_OFFSET = 23;

// The range check lets only 1 to 4 through, so the cast always gives a named `ActivityKind`.
ActivityRow readActivity(const TableRow& row) {
    return {.number = row.id(),
            .activityId = row.get<int>("activity_id"),
            .kind = static_cast<ActivityKind>(
                row.getInRange("type", 1, static_cast<int>(ActivityKind::RedeemCode))),
            .titlePicture = row.get<std::string>("title_pngName"),
            .titleName = row.get<std::string>("title_name"),
            .summary = row.get<std::string>("title_content"),
            .content = row.get<std::string>("content", "")};
}

int planDay(const TableRow& row) {
    // Id 24 is day 1 and id 30 is day 7. The lower bound rejects ids that would give day 0 or
    // less.
    return row.idInRange(PLAN_DAY_OFFSET + 1, std::numeric_limits<int>::max()) - PLAN_DAY_OFFSET;
}

ActivityItem readItem(const TableRow& row) {
    // Read first, since it decides where the condition comes from and whether rewards are
    // required.
    const int activity = row.get<int>("activity_id");
    ActivityItem item{.id = row.id(),
                      .activityId = activity,
                      .insideId = row.get<int>("inside_id"),
                      .content = row.get<std::string>("itme_content", ""),
                      .condition = activity == activityId::PLAN ? planDay(row) : row.get<int>("condition"),
                      .button = row.get<std::string>("button", "")};
    if (activity != activityId::PLAN_TIERS) {
        item.rewards = readRewards(row, "type", "num");
        row.require(!item.rewards.empty(), "type", "must name a reward");
    }
    return item;
}

} // namespace

const std::vector<ActivityItem>& ActivityTables::itemsOf(int activity) const {
    // Static, so that the returned reference stays valid for an activity without items.
    static const std::vector<ActivityItem> NONE;
    const auto* found = findRow(items, activity);
    return found != nullptr ? *found : NONE;
}

ActivityTables ActivityTables::read(const TableFile& file) {
    ActivityTables tables;
    if (file.has("activity_count_table"))
        tables.activities = file.sequence("activity_count_table", readActivity);
    if (file.has("activity_itme_table")) {
        auto items = file.scanned("activity_itme_table", readItem);
        // Stable, so items with equal places keep the order in which they were scanned.
        std::ranges::stable_sort(items, {}, &ActivityItem::insideId);
        for (const ActivityItem& item : items)
            tables.items[item.activityId].push_back(item);
    }
    return tables;
}

} // namespace quillomo
