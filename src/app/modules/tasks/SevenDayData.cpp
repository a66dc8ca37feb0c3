/*
 * Runs the seven tasks of a player's first week, one for each day, on top of the achievement
 * engine, which holds their progress and rewards. `init` saves the start times on the first run
 * and sets a timer going, which drops the previous day's unfinished task and advances a saved
 * server clock. What the player can do with a day is decided in `stateOf`, and both `claim` and
 * `buyRestart` go by it.
 */
#include "app/modules/tasks/SevenDayData.h"

#include "app/data/DAO.h"
#include "app/modules/OnlineParams.h"
#include "app/modules/Services.h"
#include "app/modules/TableLoader.h"
#include "app/modules/Wallet.h"
#include "app/modules/tasks/TaskManage.h"
#include "platform/scene/Director.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

namespace quillomo {
namespace {

constexpr const char* UNSTARTED_KEY = "fistOnGame";
constexpr const char* STARTS_KEY = "fistOnGameTime";
constexpr const char* RESTARTS_KEY = "tbIsAgain_seven";
constexpr const char* SERVER_CLOCK_KEY = "serverTime";

constexpr std::array WEEK{"oneDay", "twoDay", "threeDay", "fourDay", "fiveDay", "sixDay", "sevenDay"};

// Days count from 1 to 7. Day 0 wraps round to a huge index, for which `at` throws.
const char* keyOf(int day) {
    return WEEK.at(static_cast<std::size_t>(day - 1));
}

} // namespace

void SevenDayData::init() {
    // Later calls do nothing, so there is never a second timer to advance the clock twice as fast.
    // The timer keeps `this`, so the object must outlive it.
    if (std::exchange(started_, true))
        return;
    if (services_.dao.RGET(UNSTARTED_KEY, true))
        startClock();
    services_.director.every(1, [this] {
        dropUnfinishedTask();
        advanceServerClock();
    });
}

void SevenDayData::startClock() const {
    DAO& dao = services_.dao;
    const SaveTransaction together(dao);
    dao.RSET(UNSTARTED_KEY, false);
    // All seven tasks are added at once with practically the same start; `TimeHandle` gives each
    // day its own end.
    for (int day = 1; day <= DAYS; ++day) {
        dao[STARTS_KEY][keyOf(day)].set(services_.online.getServerTime());
        dao[RESTARTS_KEY][keyOf(day)].set(false);
        services_.achievements.addTask(taskidOf(day), keyOf(day));
    }
}

/// Once on each day: the task of the day before ends, unless it is done or its restart was bought.
void SevenDayData::dropUnfinishedTask() const {
    const int today = isToday();
    const SaveValue hasRun = services_.dao["TaskDay_" + std::to_string(today)];
    // The timer comes here on every tick, and this flag lets the work be done once for each day
    // number.
    if (today < 1 || today > DAYS || hasRun.get(false))
        return;
    const SaveTransaction together(services_.dao);
    hasRun.set(true);
    if (const int day = today - 1; day >= 1 && !isDone(day) && !wasRestarted(day))
        services_.achievements.removeTask(taskidOf(day), keyOf(day));
}

void SevenDayData::advanceServerClock() {
    if (!services_.online.hasActivityCenter())
        return;
    // Server time is read only for the first tick; from then on the value grows by 1 per tick.
    serverClock_ = serverClock_.value_or(services_.online.getServerTime()) + 1;
    services_.dao.RSET(SERVER_CLOCK_KEY, *serverClock_);
}

int SevenDayData::isToday() const {
    if (!started_)
        return 0;
    // Rounds up, so one second after the start is day 1, as is second 86400, and the next one
    // begins day 2. The cast keeps the fraction that integer division would cut off.
    return static_cast<int>(
        std::ceil(static_cast<double>(services_.clock.now() - startOf(1)) / SECONDS_PER_DAY));
}

bool SevenDayData::isOkReceive(int taskid) const {
    for (int day = 1; day <= DAYS; ++day) {
        if (taskidOf(day) == taskid)
            return isToday() >= day;
    }
    return false;
}

// Asks whether all rewards were claimed; a task that is merely complete does not count.
bool SevenDayData::isSuccessAllTask() const {
    for (int day = 1; day <= DAYS; ++day) {
        if (!services_.achievements.isHaveReceive(taskidOf(day), keyOf(day)))
            return false;
    }
    return true;
}

const AchievementRow& SevenDayData::getSevenDayData(int day) const {
    return services_.tables.get<TaskTables>().task.at(taskidOf(day));
}

// Seconds left, negative once the time is over. Day 3 ends three calendar days after the start, at
// the same local time. The day field may pass the end of the month, such as 30 + 3 = 33, which
// `epochSeconds` has to carry over.
EpochSeconds SevenDayData::TimeHandle(int day) const {
    DateTime end = localDateTime(startOf(day));
    end.day += day;
    return epochSeconds(end) - services_.clock.now();
}

// The order matters. A claimed task stays claimed whatever the time, and a complete one is never
// offered a restart. A task completed ahead of its day stays plain until that day comes.
SevenDayData::State SevenDayData::stateOf(int day) const {
    const TaskManage& engine = services_.achievements;
    const int taskid = taskidOf(day);
    if (engine.isHaveReceive(taskid, keyOf(day)))
        return State::Claimed;
    if (engine.isExistList(taskid, keyOf(day)) && engine.isReceive(taskid, keyOf(day)))
        return isOkReceive(taskid) ? State::Claimable : State::Plain;
    return started_ && TimeHandle(day) < 0 && !wasRestarted(day) ? State::RestartOffered : State::Plain;
}

// Includes claimed tasks, so that the daily clean-up leaves them in place.
bool SevenDayData::isDone(int day) const {
    const TaskManage& engine = services_.achievements;
    return engine.isHaveReceive(taskidOf(day), keyOf(day)) || engine.isReceive(taskidOf(day), keyOf(day));
}

RewardList SevenDayData::claim(int day) {
    return stateOf(day) == State::Claimable ? services_.achievements.getRewards(taskidOf(day), keyOf(day))
                                            : RewardList{};
}

bool SevenDayData::buyRestart(int day) {
    const SaveTransaction together(services_.dao);
    // The state is tested first, so diamonds are taken only when a restart is really on offer.
    if (stateOf(day) != State::RestartOffered || !services_.wallet.consumeDiamond(RESTART_PRICE))
        return false;
    services_.achievements.restartTask(taskidOf(day), keyOf(day));
    // Marks the restart as bought, which stops both a second offer and the removal by the timer.
    services_.dao[RESTARTS_KEY][keyOf(day)].set(true);
    return true;
}

int SevenDayData::taskidOf(int day) const {
    return services_.tables.get<TaskTables>().sevenDayTask.at(day);
}

EpochSeconds SevenDayData::startOf(int day) const {
    // A day with no saved start counts as starting at the present server time.
    return services_.dao[STARTS_KEY][keyOf(day)].get(services_.online.getServerTime());
}

bool SevenDayData::wasRestarted(int day) const {
    return services_.dao[RESTARTS_KEY][keyOf(day)].get(false);
}

} // namespace quillomo
