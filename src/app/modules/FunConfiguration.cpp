/*
 * Picks the features of one position that are switched on in the save, and ranks them by weight.
 */
#include "app/modules/FunConfiguration.h"

#include "app/data/CoreTables.h"
#include "app/data/DAO.h"

#include <algorithm>
#include <string>
#include <vector>

namespace quillomo {
namespace {

constexpr const char* SAVE_TAG = "funtag_";

} // namespace

std::map<int, FeatureRow> getConfigList(const CoreTables& tables, DAO& dao, FunConfigurationCode configID) {
    std::vector<FeatureRow> switchedOn;
    for (const FeatureRow& row : tables.unlockFeature) {
        // The feature with id 7 is looked up as "funtag_7"; without an entry it counts as off.
        if (row.sortType == static_cast<int>(configID) && dao.RGET(SAVE_TAG + std::to_string(row.id), false))
            switchedOn.push_back(row);
    }

    std::map<int, FeatureRow> places;
    for (const FeatureRow& row : switchedOn) {
        const auto isLighter = [&row](const FeatureRow& other) { return other.sortWeight < row.sortWeight; };
        // Weights 10, 20 and 30 give the places 0, 1 and 2.
        places[static_cast<int>(std::ranges::count_if(switchedOn, isLighter))] = row;
    }
    return places;
}

} // namespace quillomo
