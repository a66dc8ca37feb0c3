/*
 * Filters the activity table by the online parameters, and gives an empty list with a warning when
 * the activity record is absent or neither an object nor an array.
 */
#include "app/modules/tasks/LiveActivities.h"

#include "app/data/ActivityTables.h"
#include "app/modules/OnlineParams.h"
#include "app/modules/Services.h"
#include "app/modules/TableLoader.h"
#include "base/Log.h"

#include <nlohmann/json.hpp>

namespace quillomo {

std::vector<const ActivityRow*> liveActivities(Services& services) {
    const nlohmann::json* record = services.online.GetOnLineDataForKey("activityCenter");
    if (record == nullptr || !record->is_structured()) {
        logWarning("tbOnLinedata,不是table,请检查在线参数。。。");
        return {};
    }
    std::vector<const ActivityRow*> live;
    for (const ActivityRow& row : services.tables.get<ActivityTables>().activities) {
        const auto online = services.online.activity(row.activityId);
        // An activity still counts in the very second it ends. The pointers lead into the loaded
        // table, so they are valid only as long as its rows.
        if (online && online->isOpen && online->endTime >= services.online.getServerTime())
            live.push_back(&row);
    }
    return live;
}

} // namespace quillomo
