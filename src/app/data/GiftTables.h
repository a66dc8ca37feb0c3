#pragma once

#include "app/data/RewardList.h"

#include <array>
#include <string>

namespace quillomo {

class TableFile;

/// A row of `sign`.
struct SignRow {
    /// Never empty.
    RewardList rewards;
    std::string desc;
};

/// In yuan.
struct WelfarePrice {
    double former = 0;
    double now = 0;
};

/// A row of `welfareData`.
struct WelfareRow {
    int version = 0;
    WelfarePrice permanent;
    WelfarePrice oneDay;
};

/// The daily sign-in and the stamina welfare offer.
struct GiftTables {
    static constexpr int SIGN_DAYS = 7;

    /// Row "1" is at index 0 of each.
    std::array<SignRow, SIGN_DAYS> sign;
    std::array<WelfareRow, 2> welfareData;

    [[nodiscard]] static GiftTables read(const TableFile& file);
};

} // namespace quillomo
