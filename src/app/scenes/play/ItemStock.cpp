/*
 * Keeps one number per unlocked item, bag and free ones together, and writes back to the bag only
 * when an item is spent. An item without an entry in tbCurItems_ is locked, which makes its count
 * zero and turns add and spend into no-ops.
 */
#include "app/scenes/play/ItemStock.h"

#include "app/data/SaveViews.h"
#include "app/scenes/play/DebugSwitches.h"

#include <algorithm>

namespace quillomo {

ItemStock::ItemStock(DAO& dao, const std::map<int, int>& unlockLevels, int level) : dao_(dao) {
    for (const int item : ITEM_SLOTS) {
        const auto unlock = unlockLevels.find(item);
        if (unlock == unlockLevels.end())
            continue;
        // A level counts as passed once the one after it is open.
        const bool isPassed = SectionSave(dao).at(unlock->second + 1) >= SectionSave::OPEN;
        if (isPassed || unlock->second == level || IS_GOD_MODE)
            tbCurItems_[item] = BagSave(dao).num(item);
    }
}

int ItemStock::count(int item) const {
    return isUnlock(item) ? tbCurItems_.at(item) : 0;
}

bool ItemStock::hasFreeOnes(int item) const {
    return count(item) > BagSave(dao_).num(item);
}

void ItemStock::add(int item, int amount) {
    if (isUnlock(item))
        tbCurItems_.at(item) += amount;
}

bool ItemStock::spend(int item) {
    if (IS_GOD_MODE || count(item) <= 0)
        return false;
    const int left = --tbCurItems_.at(item);
    const BagSave bag(dao_);
    // Free ones go first: with 3 in the bag and 5 in all, two uses leave the bag at 3, and the
    // third lowers it to 2.
    bag.setNum(item, std::min(bag.num(item), left));
    return true;
}

} // namespace quillomo
