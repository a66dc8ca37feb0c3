#pragma once

#include "app/data/ItemId.h"

#include <algorithm>
#include <array>
#include <map>

namespace quillomo {

class DAO;

/// The items of the bar from left to right.
inline constexpr std::array ITEM_SLOTS{ItemId::RANGE_BOMB, ItemId::HUMMINGBIRD, ItemId::SAME_COLOR_BOMB,
                                       ItemId::RAINBOW, ItemId::ADSORPTION};

/// Slots are counted from 1.
[[nodiscard]] constexpr int itemOfSlot(int slot) {
    return ITEM_SLOTS.at(static_cast<std::size_t>(slot) - 1);
}

[[nodiscard]] constexpr int slotOfItem(int item) {
    return static_cast<int>(std::ranges::find(ITEM_SLOTS, item) - ITEM_SLOTS.begin()) + 1;
}

[[nodiscard]] constexpr bool isNeedTarget(int item) {
    return item != ItemId::HUMMINGBIRD && item != ItemId::ADSORPTION;
}

/// The items that the player has in one level: those of the bag, and free ones that are never saved.
class ItemStock {
public:
    /// `unlockLevels` gives for each item the level in which it is first offered.
    ItemStock(DAO& dao, const std::map<int, int>& unlockLevels, int level);

    [[nodiscard]] bool isUnlock(int item) const { return tbCurItems_.contains(item); }
    [[nodiscard]] int count(int item) const;
    [[nodiscard]] bool hasFreeOnes(int item) const;

    /// Does nothing for a locked item.
    void add(int item, int amount);
    /// Spends one, from the bag only when no free one is left. False if there is none.
    bool spend(int item);

private:
    DAO& dao_;
    std::map<int, int> tbCurItems_;
};

} // namespace quillomo
