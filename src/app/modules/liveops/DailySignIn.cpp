/*
 * Counts daily claims in one save record that holds the number and the date of the last claim.
 * Dates are compared as text, which works because YYYYMMDD sorts by time and an empty text comes
 * first. claim() neither checks the date nor looks for gaps, so isOpenToday() and resetAfterGap()
 * have to come before it.
 */
#include "app/modules/liveops/DailySignIn.h"

#include "app/data/DAO.h"
#include "app/data/GiftTables.h"
#include "app/modules/Hub.h"
#include "app/modules/Services.h"
#include "app/modules/TableLoader.h"
#include "app/modules/Wallet.h"
#include "base/DateText.h"

#include <algorithm>

namespace quillomo {
namespace {

constexpr int NOON = 12;

SaveValue record(Services& services) {
    return services.dao["Sign"];
}

} // namespace

SignData DailySignIn::getSignData() const {
    return {.day = std::max(record(services_)["day"].get(0), 0), .time = record(services_)["time"].get("")};
}

bool DailySignIn::isOpenAt(EpochSeconds time) const {
    return getSignData().time < dateText(time);
}

bool DailySignIn::isOpenToday() const {
    return isOpenAt(services_.clock.now());
}

int DailySignIn::currentDay() const {
    const SignData data = getSignData();
    if (isOpenToday())
        return data.day + 1;
    return data.time == dateText(services_.clock.now()) ? data.day : 0;
}

const SignRow& DailySignIn::rowOf(int day) const {
    // Claims past the last row repeat it: claim 9 is served from row 7.
    const int row = std::clamp(day, 1, GiftTables::SIGN_DAYS);
    return services_.tables.get<GiftTables>().sign.at(static_cast<std::size_t>(row - 1));
}

void DailySignIn::resetAfterGap() const {
    // By the calendar, since a day on which the clocks change has not 24 hours.
    DateTime yesterday = services_.clock.localNow();
    yesterday.day -= 1;
    // At noon a clock change of an hour cannot lead to another date.
    yesterday.hour = NOON;
    // After a last claim on the 10th, the count restarts on the 12th, since yesterday is then the
    // 11th; on the 11th it goes on.
    if (getSignData().day > GiftTables::SIGN_DAYS && isOpenAt(epochSeconds(yesterday)))
        record(services_)["day"].set(0);
}

int DailySignIn::claim() const {
    const SaveTransaction together(services_.dao);
    const int day = getSignData().day + 1;
    record(services_)["time"].set(dateText(services_.clock.now()));
    record(services_)["day"].set(day);
    services_.wallet.setPropData(rowOf(day).rewards);
    services_.hub.setButtonState({{.tag = HubTag::SignIn, .red = 0}});
    return day;
}

} // namespace quillomo
