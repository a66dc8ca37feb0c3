/*
 * Handles the player's answer to an offer of unlimited stamina. answerWelfare() refills stamina
 * and marks the offer as used before any payment, then either grants the free hour at once or
 * hands the same grant to purchase(). The end of a running period is read at the answer and
 * carried along, so a grant that comes later still builds on that end.
 */
#include "app/modules/liveops/Welfare.h"

#include "app/data/GiftTables.h"
#include "app/data/SaveViews.h"
#include "app/modules/Purchase.h"
#include "app/modules/Services.h"
#include "app/modules/TableLoader.h"
#include "app/modules/store/Products.h"
#include "app/modules/store/Restore.h"

#include <optional>
#include <utility>

namespace quillomo {
namespace {

/// `runningEnd` is the end of the period that ran when the player answered. Even the free hour adds a day to
/// it.
void grantPeriod(Services& services, WelfareOffer offer, const std::optional<DateTime>& runningEnd) {
    if (offer == WelfareOffer::Permanent) {
        grantPermanentStamina(services);
        return;
    }
    // A period that ends on the 5th at 18:00 is moved to the 6th at 18:00. Without one, a free
    // hour taken at 14:30 ends at 15:30.
    DateTime end = runningEnd.value_or(services.clock.localNow());
    if (runningEnd || offer == WelfareOffer::OneDay)
        end.day += 1;
    else
        end.hour += 1;
    InfiniteSave(services.dao).setEnd(end);
}

} // namespace

const WelfareRow& welfarePrices(Services& services) {
    const auto& [first, second] = services.tables.get<GiftTables>().welfareData;
    // The rows may stand in either order, as the version decides: 1 on iOS, 2 elsewhere. When
    // neither row matches, iOS gets the second and the others the first.
    if (services.settings.platform == PlatformName::Ios)
        return first.version == 1 ? first : second;
    return second.version == 2 ? second : first;
}

void answerWelfare(Services& services, const Node& screen, WelfareOffer offer, Callback onGranted) {
    const SaveTransaction together(services.dao);
    ResourceSave(services.dao).setAp(ResourceSave::FULL_STAMINA);
    services.dao.save("isFirstAp", 1);

    const InfiniteSave infinite(services.dao);
    const std::optional<DateTime> runningEnd =
        infinite.isInfinite(services.clock) ? infinite.end() : std::nullopt;
    const auto grant = [&services, offer, runningEnd] { grantPeriod(services, offer, runningEnd); };
    if (offer == WelfareOffer::FreeHour) {
        grant();
        onGranted();
        return;
    }
    const ProductId product =
        offer == WelfareOffer::OneDay ? PRODUCT_UNLIMITED_DAY : PRODUCT_UNLIMITED_PERMANENT;
    purchase(services, screen,
             {.productId = product.on(services.settings.platform),
              .grant = grant,
              .onGranted = std::move(onGranted)});
}

} // namespace quillomo
