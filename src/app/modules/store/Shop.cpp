/*
 * Carries out sales for diamonds and for money, and reports each of them to the statistics.
 * Diamond sales finish inside the call, and the caller has to check the balance beforehand. Money
 * sales go through `purchase`, which is handed a callback that reports and grants. Prices, packs
 * and product ids depend on the platform.
 */
#include "app/modules/store/Shop.h"

#include "app/data/ItemId.h"
#include "app/data/SaveViews.h"
#include "app/modules/Purchase.h"
#include "app/modules/Services.h"
#include "app/modules/Stamina.h"
#include "app/modules/Statistics.h"
#include "app/modules/TableLoader.h"
#include "app/modules/Wallet.h"
#include "app/modules/store/Products.h"

#include <utility>

namespace quillomo {

namespace {

constexpr int UNIT_PRICE_DECIMALS = 3;

// Only a money sale carries cash. The price is per piece, so 10 for 3 pieces is reported as 3.333,
// and a count of 0 gives 0 instead of a division by zero.
void reportSale(Services& services, AnalyticsKind kind, Reward goods, double price) {
    Statistics(services, kind,
               {.cash = kind == AnalyticsKind::Pay ? price : 0,
                .item = goods.item,
                .amount = goods.count,
                .price = goods.count > 0 ? reservedDecimal(price / goods.count, UNIT_PRICE_DECIMALS) : 0});
}

} // namespace

bool Shop::canPay(int diamonds) const {
    return ResourceSave(services_.dao).diamond() >= diamonds;
}

bool Shop::sellsNow(int item) const {
    return item != ItemId::STAMINA || !services_.stamina.isUnlimited();
}

bool Shop::itemsCostMoney() const {
    return services_.settings.platform == PlatformName::Android;
}

const std::vector<DiamondPack>& Shop::diamondPacks() const {
    const auto& tables = services_.tables.get<StoreTables>();
    return services_.settings.platform == PlatformName::Android ? tables.androidDiamondPacks
                                                                : tables.diamondPacks;
}

void Shop::buy(const Offer& offer) const {
    services_.wallet.setPropData({{ItemId::DIAMOND, -offer.price}, offer.goods});
    reportSale(services_, AnalyticsKind::Buy, offer.goods, offer.price);
}

void Shop::payDiamonds(int product, int price, const Callback& deliver) const {
    // Holds the price and whatever `deliver` saves in one transaction, so `deliver` has to finish
    // its work before it returns.
    const SaveTransaction together(services_.dao);
    services_.wallet.setPropData({{ItemId::DIAMOND, -price}});
    reportSale(services_, AnalyticsKind::Buy, {product, 1}, price);
    deliver();
}

void Shop::payMoney(const Node& screen, int item, double yuan, Callback deliver, Callback onFailed) const {
    // Captures the services and not `this`, because the `Shop` may be gone when the payment is
    // confirmed. The pack purchase below does the same and copies its pack.
    const auto grant = [&services = services_, item, yuan, deliver = std::move(deliver)] {
        reportSale(services, AnalyticsKind::Pay, {item, 1}, yuan);
        deliver();
    };
    purchase(services_, screen,
             {.productId = item - PRODUCT_STORE_OFFSET, .grant = grant, .onFailed = std::move(onFailed)});
}

void Shop::buy(const Node& screen, const DiamondPack& pack, Callback onGranted) const {
    const auto grant = [&services = services_, pack] {
        // The bonus is part of the goods: a pack of 60 with 6 on top grants 66, and the reported
        // unit price is spread over all 66.
        const Reward diamonds{ItemId::DIAMOND, pack.count + pack.give};
        services.wallet.setPropData({diamonds});
        reportSale(services, AnalyticsKind::Pay, diamonds, pack.yuan);
    };
    purchase(services_, screen,
             {.productId = PRODUCT_DIAMOND_BASE.on(services_.settings.platform) - pack.number,
              .grant = grant,
              .onGranted = std::move(onGranted)});
}

} // namespace quillomo
