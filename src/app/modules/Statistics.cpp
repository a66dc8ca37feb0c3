/*
 * Turns gains, purchases and uses into reports for the SDK. reportRewards() makes one report per
 * item, with a price from reportedPrice(), and passes it through Statistics(), which fills in
 * defaults before sending. Prices worked out here go through reservedDecimal(), so they carry at
 * most three decimals.
 */
#include "app/modules/Statistics.h"

#include "app/data/ItemId.h"
#include "app/data/PriceTables.h"
#include "app/modules/Services.h"
#include "app/modules/TableLoader.h"
#include "base/Numbers.h"

#include <fmt/core.h>

namespace quillomo {

namespace {

constexpr int PRICE_DECIMALS = 3;

double reportedPrice(Services& services, Reward reward, bool listed, const RewardAnalytics& analytics) {
    if (analytics.price)
        return *analytics.price;
    // Cash of 10 for 3 pieces gives 3.333. A count of 0 cannot be divided by and falls through to
    // the unit price, as does a reward marked single.
    if (analytics.cash && listed && reward.count != 0)
        return reservedDecimal(*analytics.cash / reward.count, PRICE_DECIMALS);
    return getPropPrice(services, reward.item);
}

} // namespace

void Statistics(Services& services, AnalyticsKind kind, AnalyticsData data) {
    if (kind == AnalyticsKind::Pay) {
        data.source.reset();
        services.sdk.event("pay", numberText(data.cash));
    } else {
        data.source = data.source.value_or(1);
    }
    // A coin bonus that names no coin number takes over the amount, which is how those from
    // reportRewards() arrive.
    if (kind == AnalyticsKind::BonusCoin && data.coin == 0)
        data.coin = data.amount;
    services.sdk.pay(kind, data);
}

void reportRewards(Services& services, const RewardList& rewards, const RewardAnalytics& analytics) {
    for (const Reward& reward : rewards) {
        const auto bonus =
            reward.item == ItemId::DIAMOND ? AnalyticsKind::BonusCoin : AnalyticsKind::BonusGoods;
        Statistics(services, analytics.type.value_or(bonus),
                   {.cash = analytics.cash.value_or(0),
                    .source = analytics.source,
                    .item = reward.item,
                    .amount = reward.count,
                    .price = reportedPrice(services, reward, !rewards.single, analytics)});
    }
}

double getPropPrice(Services& services, int id) {
    const auto& prices = services.tables.get<PriceTables>().unitPrice;
    const auto found = prices.find(id);
    return found == prices.end() ? 0 : reservedDecimal(found->second, PRICE_DECIMALS);
}

double reservedDecimal(double number, int count) {
    // Rounds by way of text: 2.34567 with 3 decimals becomes "2.346" and is parsed back. If
    // parsing fails, the number is returned as it came.
    return parseNumber(fmt::format("{:.{}f}", number, count)).value_or(number);
}

} // namespace quillomo
