#pragma once

#include "app/data/RewardList.h"

#include <optional>

namespace quillomo {

struct Services;

enum class StatisticsKind { Pay = 1, Buy, Use, BonusCoin, BonusGoods };

/// Each kind of report takes only the fields that it needs.
struct StatisticsData {
    double cash = 0;
    int item = 0;
    int amount = 0;
    /// Of one piece.
    double price = 0;
    /// The way a bonus came.
    int source = 1;
    /// `amount` unless given.
    std::optional<int> coin;
};

/// How the items of a reward are reported.
struct RewardAnalytics {
    /// Unless given, diamonds are a `BonusCoin` and all else is `BonusGoods`.
    std::optional<StatisticsKind> type;
    std::optional<double> cash;
    int source = 1;
    /// Unless given, the cash divided by the item's count, or else the item's unit price.
    std::optional<double> price;
};

/// Hands one gain, purchase or use to the analytics service.
void Statistics(Services& services, StatisticsKind kind, const StatisticsData& data); // NOLINT(*-naming)

/// One report for each item.
void reportRewards(Services& services, const RewardList& rewards, const RewardAnalytics& analytics = {});

/// What one piece costs in the store, to three decimals; 0 for what is not sold.
[[nodiscard]] double getPropPrice(Services& services, int id);

/// The number rounded to so many decimals.
[[nodiscard]] double reservedDecimal(double number, int count);

} // namespace quillomo
