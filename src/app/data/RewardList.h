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

using RewardList = std::vector<Reward>;

/// Pairs a field of one id or a list of ids with its field of counts. The single id 0 stands for none.
[[nodiscard]] RewardList readRewards(const TableRow& row, std::string_view itemField,
                                     std::string_view countField);

} // namespace quillomo
