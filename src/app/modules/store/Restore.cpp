/*
 * Turns the app store's restore replies back into goods, choosing permanent stamina or the novice
 * pack by product id.
 */
#include "app/modules/store/Restore.h"

#include "app/data/SaveViews.h"
#include "app/modules/Navigation.h"
#include "app/modules/Sdk.h"
#include "app/modules/Services.h"
#include "app/modules/store/NovicePack.h"
#include "app/modules/store/Products.h"
#include "base/WallClock.h"

#include <utility>

namespace quillomo {

namespace {

constexpr int PERMANENT_YEARS = 10;

} // namespace

void grantPermanentStamina(Services& services) {
    // Counts from now and not from an end already saved: a restore in 2030 ends in 2040, and a
    // second one only sets the end anew.
    DateTime end = services.clock.localNow();
    end.year += PERMANENT_YEARS;
    InfiniteSave(services.dao).setEnd(end);
}

void restorePurchases(Services& services, std::function<void(int pet)> showPet) {
    // Runs once the reply comes, so it owns `showPet` and needs `services` to be alive then. A
    // success with another product id is passed over silently.
    services.sdk.restoreBuy([&services, showPet = std::move(showPet)](const PurchaseReply& reply) {
        if (!reply.isSuccess) {
            services.navigation.showTxt("恢复购买失败");
        } else if (reply.id == PRODUCT_UNLIMITED_PERMANENT.elsewhere) {
            grantPermanentStamina(services);
        } else if (reply.id == PRODUCT_NOVICE_PACK.elsewhere) {
            const NovicePack pack(services);
            pack.restore();
            showPet(pack.pet());
        }
    });
}

} // namespace quillomo
