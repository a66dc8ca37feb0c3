/*
 * Takes payment for a revive in one of two ways: diamonds leave the save at once, while money goes
 * through `purchase` and is answered later. Both ways report to `Statistics`, the money way only
 * from its grant. Neither counts the revive for the daily tasks; `reportToTasks` is a separate
 * call.
 */
#include "app/modules/Revive.h"

#include "app/data/ItemId.h"
#include "app/data/SaveViews.h"
#include "app/modules/OnlineParams.h"
#include "app/modules/Purchase.h"
#include "app/modules/Services.h"
#include "app/modules/Statistics.h"
#include "app/modules/store/Products.h"
#include "app/modules/tasks/TaskManageEx.h"

namespace quillomo {

namespace {

constexpr double MONEY_PRICE = 5;

} // namespace

bool Revive::costsMoney() const {
    return services_.settings.platform == PlatformName::Android;
}

std::string Revive::moneyCaption() const {
    return services_.online.text("gameOverContent").value_or("购买复活");
}

bool Revive::payDiamonds() const {
    const ResourceSave saved(services_.dao);
    // Exactly 50 diamonds are enough and leave 0; with 49 nothing is taken or reported.
    if (saved.diamond() < DIAMOND_PRICE)
        return false;
    saved.addDiamond(-DIAMOND_PRICE);
    Statistics(services_, AnalyticsKind::Buy, {.item = ItemId::REVIVE, .amount = 1, .price = DIAMOND_PRICE});
    return true;
}

void Revive::payMoney(const Node& screen, Callback onPaid, Callback onRefused) const {
    // Captures the services and not `this`, so the reply may come after this `Revive` has gone.
    const auto report = [&services = services_] {
        Statistics(services, AnalyticsKind::Pay,
                   {.cash = MONEY_PRICE, .item = ItemId::REVIVE, .amount = 1, .price = MONEY_PRICE});
    };
    purchase(services_, screen,
             {.productId = PRODUCT_REVIVE,
              .grant = report,
              .onGranted = std::move(onPaid),
              .onFailed = std::move(onRefused)});
}

void Revive::reportToTasks() const {
    services_.tasks.upDateTask({.type = TaskType::BackNum});
}

} // namespace quillomo
