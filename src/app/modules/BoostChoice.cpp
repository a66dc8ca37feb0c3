/*
 * Offers three boosts for a level and settles how each ticked one is paid. The `payment` of a
 * boost carries the state: `tick` sets it, `untick` clears it and refunds coins, and `getTickProp`
 * clears it while collecting the effects. Clearing and reading happen in one exchange, so a tick
 * is neither refunded nor used twice.
 */
#include "app/modules/BoostChoice.h"

#include "app/data/BoostTables.h"
#include "app/data/CoreTables.h"
#include "app/data/LevelTables.h"
#include "app/data/SaveViews.h"
#include "app/modules/Services.h"
#include "app/modules/Statistics.h"
#include "app/modules/TableLoader.h"

#include <utility>

namespace quillomo {
namespace {

constexpr int EXTRA_STEPS = 5;
constexpr int EXTRA_SECONDS = 15;
constexpr double EXTRA_SCORE = 0.05;
constexpr int STARTING_BOMBS = 2;

void applyBoost(BoostChoice::Kind kind, PreLevelParams& params) {
    switch (kind) {
    case BoostChoice::Kind::Steps:
        params.addStep = EXTRA_STEPS;
        break;
    case BoostChoice::Kind::Time:
        params.addTime = EXTRA_SECONDS;
        break;
    case BoostChoice::Kind::Score:
        params.addScore = EXTRA_SCORE;
        break;
    case BoostChoice::Kind::Bombs:
        params.specialBubble = STARTING_BOMBS;
        break;
    }
}

} // namespace

BoostChoice::BoostChoice(Services& services, int level, bool bootMode) : services_(services) {
    const bool timed = services.tables.get<LevelTables>().section.at(level).limit_type == LimitKind::Time;
    const auto& unlocks = services.tables.get<CoreTables>().itemUnlock;
    const int openLevels = SectionSave(services.dao).getTopLevel();
    // The value of a kind is also the index of its row in `boosts`, so that table must keep the
    // order of the enum.
    for (const Kind kind : {timed ? Kind::Time : Kind::Steps, Kind::Score, Kind::Bombs}) {
        const PropRow& row = services.tables.get<BoostTables>().boosts.at(static_cast<std::size_t>(kind));
        // An item without an unlock entry gets 0. With an unlock level of 10, a top level of 9
        // leaves the boost locked and 10 opens it.
        const int unlock = unlocks.contains(row.id) ? unlocks.at(row.id) : 0;
        propList_.push_back({.kind = kind,
                             .id = row.id,
                             .price = bootMode ? 0 : row.price,
                             .unlock_section = unlock,
                             .isLocked = openLevels < unlock});
    }
}

bool BoostChoice::tick(std::size_t index) {
    Boost& boost = propList_.at(index);
    // The bag goes before coins. Nothing is taken from it yet, so `untick` has nothing to put
    // back.
    if (BagSave(services_.dao).num(boost.id) > 0) {
        boost.payment = Payment::Bag;
        return true;
    }
    const ResourceSave resource(services_.dao);
    if (resource.coin() < boost.price)
        return false;
    resource.addCoin(-boost.price);
    boost.payment = Payment::Coins;
    return true;
}

void BoostChoice::untick(std::size_t index) {
    Boost& boost = propList_.at(index);
    // After the exchange the payment is None, so a second call refunds nothing, and `untickAll`
    // may pass over boosts that were never ticked.
    if (std::exchange(boost.payment, Payment::None) == Payment::Coins)
        ResourceSave(services_.dao).addCoin(boost.price);
}

void BoostChoice::untickAll() {
    for (std::size_t index = 0; index < propList_.size(); ++index)
        untick(index);
}

PreLevelParams BoostChoice::getTickProp() {
    PreLevelParams params;
    for (Boost& boost : propList_) {
        const Payment payment = std::exchange(boost.payment, Payment::None);
        if (payment == Payment::None)
            continue;
        // Coins were already taken in `tick`; only a boost from the bag is still to be deducted.
        if (payment == Payment::Bag)
            BagSave(services_.dao).add(boost.id, -1);
        applyBoost(boost.kind, params);
        // The reported price comes from `getPropPrice`, not from `boost.price`, which is 0 in boot
        // mode.
        Statistics(services_, AnalyticsKind::Use,
                   {.item = boost.id, .amount = 1, .price = getPropPrice(services_, boost.id)});
    }
    return params;
}

} // namespace quillomo
