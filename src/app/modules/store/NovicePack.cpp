/*
 * Sells a pack for money and records that it is owned. buy() hands grant() to purchase(); grant()
 * builds on restore(), which sets the owned flag, unlocks the pet and updates the hub, and then
 * adds the goods and the reports. The pet is taken from the first reward of the table row, so that
 * list must not be empty and its order matters.
 */
#include "app/modules/store/NovicePack.h"

#include "app/data/DAO.h"
#include "app/data/ItemId.h"
#include "app/data/StoreTables.h"
#include "app/modules/Hub.h"
#include "app/modules/PetUtils.h"
#include "app/modules/Purchase.h"
#include "app/modules/Services.h"
#include "app/modules/Statistics.h"
#include "app/modules/TableLoader.h"
#include "app/modules/Wallet.h"
#include "app/modules/store/Products.h"

#include <utility>

namespace quillomo {

namespace {

constexpr const char* OWNED_KEY = "isHaveNovicePage";
constexpr int ANDROID_YUAN = 5;
constexpr int YUAN = 6;
/// The pet screen sends the player here for this pet, so it comes with the pack whatever the table says.
constexpr int PROMISED_PET = 102;

} // namespace

bool NovicePack::isOwned() const {
    return services_.dao.RGET(OWNED_KEY, false);
}

int NovicePack::yuan() const {
    return services_.settings.platform == PlatformName::Android ? ANDROID_YUAN : YUAN;
}

const NovicePackRow& NovicePack::content() const {
    return services_.tables.get<StoreTables>().novicePack;
}

int NovicePack::pet() const {
    return content().rewards.front().item;
}

void NovicePack::buy(const Node& screen, Callback onGranted) const {
    // The grant captures a copy, so the object that started the purchase may be gone by the time
    // it runs; the services must still exist.
    purchase(services_, screen,
             {.productId = PRODUCT_NOVICE_PACK.on(services_.settings.platform),
              .grant = [pack = *this] { pack.grant(); },
              .onGranted = std::move(onGranted)});
}

void NovicePack::restore() const {
    services_.dao.RSET(OWNED_KEY, true);
    services_.pets.setPetUnLock(pet());
    services_.hub.setButtonState({{.tag = HubTag::NovicePack, .visible = false}, {.tag = HubTag::Pets}});
}

void NovicePack::grant() const {
    restore();
    services_.pets.setPetUnLock(PROMISED_PET);
    // No cash is passed, so each item is reported at its unit price; the money is reported once,
    // at the end.
    reportRewards(services_, content().rewards);
    // Applies the whole list, so a pet that restore() has just unlocked may be unlocked again.
    services_.wallet.setPropData(content().rewards);
    const double paid = yuan();
    Statistics(services_, AnalyticsKind::Pay,
               {.cash = paid, .item = ItemId::NOVICE_PACK, .amount = 1, .price = paid});
}

} // namespace quillomo
