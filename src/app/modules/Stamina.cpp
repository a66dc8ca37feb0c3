/*
 * Refills a stamina balance with time, without a running timer: besides the balance, the save
 * holds the moment at which the next point falls due, as separate calendar fields. update()
 * compares that moment with the clock and hands a due or implausible one to initTimeData(), where
 * settle() adds points and setTime() writes the next moment. During an unlimited period
 * noteUnlimited() keeps the balance full and remembers the state, so that update() can notice the
 * end.
 */
#include "app/modules/Stamina.h"

#include "app/data/SaveViews.h"

#include <algorithm>

namespace quillomo {

namespace {

constexpr int FULL = ResourceSave::FULL_STAMINA;
constexpr int SECONDS_PER_POINT = ResourceSave::SECONDS_PER_STAMINA;
constexpr int MINUTE = 60;
constexpr int HOUR = 3600;
/// A clock that was set back makes nobody wait for more whole minutes than these.
constexpr EpochSeconds LONGEST_WAIT = 600;
constexpr int DEFAULT_DUE_SECOND = 38;

} // namespace

int Stamina::points() const {
    return std::max(ResourceSave(dao_).ap(), 0);
}

bool Stamina::isFull() const {
    return points() >= FULL;
}

EpochSeconds Stamina::unlimitedSecondsLeft() const {
    return InfiniteSave(dao_).secondsLeft(clock_);
}

int Stamina::secondsToNextPoint() const {
    const EpochSeconds left = epochSeconds(savedDueTime()) - clock_.now();
    return static_cast<int>(std::clamp<EpochSeconds>(left, 0, LONGEST_WAIT + MINUTE));
}

void Stamina::payForLevel() {
    if (!isUnlimited())
        addMoreNum(-LEVEL_COST);
}

void Stamina::addMoreNum(int xin) {
    const SaveTransaction together(dao_);
    // Tested before the balance changes, because afterwards the spend would hide that it was full.
    // Below full a wait is already running and must not start again.
    if (isFull() && xin < 0)
        setTime(SECONDS_PER_POINT);
    const ResourceSave resource(dao_);
    resource.setAp(points());
    resource.addAp(std::max(xin, -points()));
}

void Stamina::initTimeData() {
    const SaveTransaction together(dao_);
    const DateTime now = clock_.localNow();
    const DateTime due = savedDueTime();
    const bool dayLiesAhead = due.month == now.month && due.day > now.day;
    settle(dayLiesAhead ? LONGEST_WAIT : epochSeconds(due) - clock_.now());
    noteUnlimited();
}

void Stamina::update() {
    if (wasUnlimited_ && !isUnlimited())
        ResourceSave(dao_).setAp(FULL);
    noteUnlimited();
    if (isFull())
        return;
    const int left = secondsToNextPoint();
    // The upper end of the clamp, 660, stands for a due time too far off, as after the clock was
    // set back.
    if (left == 0 || left >= LONGEST_WAIT + MINUTE)
        initTimeData();
}

DateTime Stamina::savedDueTime() const {
    const DateTime now = clock_.localNow();
    const int month = dao_.RGET("month", now.month);
    return {.year = month > now.month ? now.year - 1 : now.year,
            .month = month,
            .day = dao_.RGET("day", now.day),
            .hour = dao_.RGET("hour", now.hour),
            .min = dao_.RGET("min", now.min),
            .sec = dao_.RGET("s", DEFAULT_DUE_SECOND)};
}

void Stamina::settle(EpochSeconds secondsToDue) {
    if (secondsToDue > 0) {
        // Keeps the odd seconds of the countdown: 4000 seconds become 600 + 40. The result stays
        // below 660, so update() does not settle it again.
        setTime(std::min(secondsToDue, LONGEST_WAIT + secondsToDue % MINUTE));
        return;
    }
    if (isFull())
        return;
    const EpochSeconds overdue = -secondsToDue;
    // Being 2.5 waits overdue gives 2 + 1 points and leaves half a wait until the next one.
    addMoreNum(static_cast<int>(std::min<EpochSeconds>(overdue / SECONDS_PER_POINT + 1, FULL - points())));
    if (!isFull())
        setTime(SECONDS_PER_POINT - overdue % SECONDS_PER_POINT);
}

/// The day saved is always today, so a moment after midnight has the hour 24.
void Stamina::setTime(EpochSeconds wait) {
    const DateTime now = clock_.localNow();
    const int due = now.hour * HOUR + now.min * MINUTE + now.sec + static_cast<int>(wait);
    dao_.save("month", now.month);
    dao_.save("day", now.day);
    dao_.save("hour", due / HOUR);
    dao_.save("min", due % HOUR / MINUTE);
    dao_.save("s", due % MINUTE);
}

void Stamina::noteUnlimited() {
    wasUnlimited_ = isUnlimited();
    if (wasUnlimited_ && !isFull())
        ResourceSave(dao_).setAp(FULL);
}

} // namespace quillomo
