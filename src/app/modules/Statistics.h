#pragma once

#include "app/data/RewardList.h"
#include "app/modules/Sdk.h"

#include <optional>

namespace quillomo {

struct Services;

/// How the items of a reward are reported.
struct RewardAnalytics {
    /// Unless given, diamonds are a `BonusCoin` and all else is `BonusGoods`.
    std::optional<AnalyticsKind> type;
    std::optional<double> cash;
    int source = 1;
    /// Unless given, the cash divided by the item's count, or else the item's unit price.
    std::optional<double> price;
};

/// Hands one gain, purchase or use to the analytics service. A bonus has source 1 unless another is given.
void Statistics(Services& services, AnalyticsKind kind, AnalyticsData data); // NOLINT(*-naming)

/// One report for each item.
void reportRewards(Services& services, const RewardList& rewards, const RewardAnalytics& analytics = {});

/// What one piece costs in the store, to three decimals; 0 for what is not sold.
[[nodiscard]] double getPropPrice(Services& services, int id);

/// The number rounded to so many decimals.
[[nodiscard]] double reservedDecimal(double number, int count);

} // namespace quillomo
