#pragma once

#include <string_view>
#include <vector>

namespace quillomo {

class TableRow;

/// So many of one item (see `ItemId`). A negative count spends.
struct Reward {
    int item = 0;
    int count = 0;

    bool operator==(const Reward&) const = default;
};

/// Items in their order. One that a data row names by a single id, and not in a list, is shown as a single
/// item: it flies at once, where a list's first item waits (see `showReward`).
struct RewardList : std::vector<Reward> {
    using std::vector<Reward>::vector;

    bool single = false;
};

/// Pairs a field of one id or a list of ids with its field of counts. The single id 0 stands for none.
[[nodiscard]] RewardList readRewards(const TableRow& row, std::string_view itemField,
                                     std::string_view countField);

} // namespace quillomo
