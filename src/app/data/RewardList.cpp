/*
 * Turns two parallel fields of a data row into pairs of item and count, and throws when their
 * lengths differ.
 */
#include "app/data/RewardList.h"

#include "app/data/TableRow.h"

#include <cstddef>

namespace quillomo {

RewardList readRewards(const TableRow& row, std::string_view itemField, std::string_view countField) {
    const auto items = row.get<std::vector<int>>(itemField);
    // Returns before the counts are read, so a row without a reward needs no count field.
    if (items == std::vector{0})
        return {};
    const auto counts = row.get<std::vector<int>>(countField);
    row.require(counts.size() == items.size(), countField, "must hold one count for each item");

    RewardList rewards;
    for (std::size_t i = 0; i < items.size(); ++i)
        rewards.push_back({items[i], counts[i]});
    rewards.single = !row.holdsList(itemField);
    return rewards;
}

} // namespace quillomo
