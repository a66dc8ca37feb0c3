/*
 * Changes the player's balances in the save. Grants and spends take the same path: setPropData()
 * opens a save transaction and apply() sorts each entry by item id, with a negative count for a
 * spend. The consume methods check the balance beforehand, as nothing further down does.
 */
#include "app/modules/Wallet.h"

#include "app/data/ItemId.h"
#include "app/data/SaveViews.h"
#include "app/modules/Navigation.h"
#include "app/modules/PetUtils.h"
#include "app/modules/Services.h"
#include "app/modules/tasks/TaskManage.h"
#include "app/modules/tasks/TaskManageEx.h"

namespace quillomo {

void Wallet::setPropData(const RewardList& rewards) {
    const SaveTransaction together(services_.dao);
    for (const Reward& reward : rewards)
        apply(reward);
}

bool Wallet::consumeDiamond(int cost) {
    if (ResourceSave(services_.dao).diamond() < cost) {
        services_.navigation.showShortage(ShortageKind::Diamonds);
        return false;
    }
    setPropData({{ItemId::DIAMOND, -cost}});
    return true;
}

bool Wallet::consumeCoin(int cost) {
    if (ResourceSave(services_.dao).coin() < cost) {
        services_.navigation.showShortage(ShortageKind::Coins);
        return false;
    }
    setPropData({{ItemId::COIN, -cost}});
    return true;
}

void Wallet::setMaxCoin(int delta) {
    const SaveValue total = maximumCoin(services_.dao);
    // Read before add() changes the stored total, as the task is given the old number too.
    const int before = total.get(0);
    services_.tasks.upDateTask({.type = TaskType::HaveGold, .value = total.add(delta), .oldGold = before});
    services_.achievements.updateData({});
}

void Wallet::apply(const Reward& reward) {
    const ResourceSave resource(services_.dao);
    if (reward.item == ItemId::DIAMOND) {
        resource.addDiamond(reward.count);
    } else if (reward.item == ItemId::COIN) {
        resource.addCoin(reward.count);
        setMaxCoin(reward.count);
    } else if (reward.item == ItemId::STAMINA) {
        // Goes straight to the saved balance and leaves the due time of the next point alone.
        resource.addAp(reward.count);
    } else if (ItemId::isPet(reward.item)) {
        services_.pets.setPetUnLock(reward.item);
    } else if (reward.item >= ItemId::FIRST_BAG_ITEM) {
        // Ids below the first bag item that match no case above are ignored.
        BagSave(services_.dao).add(reward.item, reward.count);
    }
}

} // namespace quillomo
