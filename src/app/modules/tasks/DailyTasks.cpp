/*
 * Keeps the day's tasks, counters, claims and activity points in the save, and resets them when
 * the local date has changed. Today's list is reached through `getTodayShowTask`, which draws or
 * resets first, so counting, claiming and refreshing all begin there. Reports raise the counters,
 * and tasks that become complete go on a reached list. That list also steers the draw, since a
 * group with a reached task is left out until the next reset.
 */
#include "app/modules/tasks/DailyTasks.h"

#include "app/data/DAO.h"
#include "app/modules/Services.h"
#include "app/modules/TableLoader.h"
#include "app/modules/Wallet.h"
#include "app/rules/Dice.h"
#include "base/WallClock.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

namespace quillomo {
namespace {

// The save holds its data under these names, so renaming one loses what players have stored under
// it.
constexpr const char* DRAWN_KEY = "mrRandmoTask";
constexpr const char* DRAW_TIME_KEY = "mrTaskTime";
constexpr const char* REACHED_KEY = "mrLingQuList";
constexpr const char* CLAIMED_KEY = "mrSuccessTask";
constexpr const char* OFF_BADGE_KEY = "mrRedTask";
constexpr const char* POINTS_KEY = "cutActiveNum";

constexpr int GROUPS = 7;
constexpr int DRAW_RANGE = 10000;

bool holds(const DailyTasks::Ids& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

bool isSameDate(const DateTime& a, const DateTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

// A task without a key takes every report of its type, while one with a key needs the same key in
// the report.
bool concerns(const TaskReport& report, const DailyTaskRow& task) {
    return task.type == report.type && (!task.key || task.key == report.key);
}

} // namespace

bool DailyTasks::counts(TaskType type) {
    return type != TaskType::PassLevel && type != TaskType::DesPetLevel && type != TaskType::Raffle &&
           type != TaskType::HaveGold;
}

std::vector<const DailyTaskRow*> DailyTasks::getToDayRTask() {
    std::vector<const DailyTaskRow*> tasks;
    for (const int id : todayIds())
        tasks.push_back(&rows().at(id));
    return tasks;
}

// Reached tasks come first, then the other drawn ones, then the claimed, each id once among the
// unclaimed. Reached {4}, drawn {2, 4, 9} and claimed {9} give {4, 2, 9}.
DailyTasks::Ids DailyTasks::todayIds() {
    const Ids drawn = getTodayShowTask();
    const Ids claimed = load(CLAIMED_KEY);
    Ids today;
    for (const Ids& source : {load(REACHED_KEY), drawn}) {
        for (const int id : source) {
            if (!holds(claimed, id) && !holds(today, id))
                today.push_back(id);
        }
    }
    today.insert(today.end(), claimed.begin(), claimed.end());
    return today;
}

// Without a saved list it only draws, leaving counters and points alone; `buyRefresh` relies on
// that. With a list from another local date, earlier or later, it starts a new day.
DailyTasks::Ids DailyTasks::getTodayShowTask() {
    DAO& dao = services_.dao;
    if (!dao.has(DRAWN_KEY)) {
        const SaveTransaction together(dao);
        draw();
        // Rows count also while they are not drawn, so one may come up complete.
        for (const int id : load(DRAWN_KEY))
            noteIfReached(rows().at(id));
    } else if (!isSameDate(localDateTime(dao.RGET(DRAW_TIME_KEY, EpochSeconds{0})),
                           services_.clock.localNow())) {
        startNewDay();
    }
    return load(DRAWN_KEY);
}

void DailyTasks::draw() const {
    save(DRAWN_KEY, getRandomTask());
    services_.dao.RSET(DRAW_TIME_KEY, services_.clock.now());
}

void DailyTasks::startNewDay() const {
    DAO& dao = services_.dao;
    const SaveTransaction together(dao);
    dao.RSET(POINTS_KEY, 0);
    for (const int tier : DRAW_TIERS) {
        paidDrawUsed(tier).set(false);
        freeDrawUsed(tier).set(false);
    }
    // Must come before the draw, which would otherwise leave out the groups of yesterday's reached
    // tasks.
    for (const char* key : {REACHED_KEY, CLAIMED_KEY, OFF_BADGE_KEY})
        dao.remove(key);
    draw();
    initMrData();
}

void DailyTasks::initMrData() const {
    for (const auto& [id, task] : rows())
        counter(task).set(0);
}

// Picks groups first and then one row in each. With reached tasks in groups 3 and 5, the other
// five groups are drawn in random order. A group without rows yields no task.
DailyTasks::Ids DailyTasks::getRandomTask() const {
    const Ids reached = load(REACHED_KEY);
    std::set<int> open;
    for (int group = 1; group <= GROUPS; ++group)
        open.insert(group);
    for (const int id : reached)
        open.erase(rows().at(id).group);

    // Gives 0 to count - 1. The count must not be 0, which is why empty groups are skipped further
    // down.
    const auto roll = [this](int count) { return services_.dice.myRandomRange(1, DRAW_RANGE) % count; };
    std::vector<int> groups;
    // A roll that hits a group already taken is simply repeated. The check for an empty set keeps
    // this from running forever.
    while (!open.empty() && std::cmp_less(groups.size() + reached.size(), GROUPS)) {
        if (const int group = roll(GROUPS) + 1; open.erase(group) > 0)
            groups.push_back(group);
    }

    Ids drawn;
    for (const int group : groups) {
        Ids members;
        for (const auto& [id, task] : rows()) {
            if (task.group == group)
                members.push_back(id);
        }
        if (!members.empty())
            drawn.push_back(members[static_cast<std::size_t>(roll(static_cast<int>(members.size())))]);
    }
    return drawn;
}

void DailyTasks::mrCheckUpdata(const TaskReport& report) {
    // Asked for before anything is counted, because it may start a new day and zero the counters,
    // which would wipe out a report added earlier.
    const auto today = getToDayRTask();
    if (!counts(report.type) ||
        std::ranges::none_of(today, [&](const DailyTaskRow* task) { return concerns(report, *task); }))
        return;
    const SaveTransaction together(services_.dao);
    for (const auto& [id, task] : rows()) {
        if (concerns(report, task))
            counter(task).add(report.value);
    }
    for (const DailyTaskRow* task : today) {
        if (task->type == report.type)
            noteIfReached(*task);
    }
}

// Enters an id only once, since the draw subtracts the length of this list from the seven groups.
void DailyTasks::noteIfReached(const DailyTaskRow& task) const {
    if (progressOf(task).isDone() && !holds(load(REACHED_KEY), task.id))
        append(REACHED_KEY, task.id);
}

TaskProgress DailyTasks::progressOf(const DailyTaskRow& task) const {
    // The cap is what makes `isDone` work, as it tests for equality: a counter of 7 with a target
    // of 5 becomes 5 of 5.
    return {std::min(counter(task).get(0), task.target), task.target};
}

bool DailyTasks::checkHaveTaskForID(int id) const {
    return holds(load(CLAIMED_KEY), id);
}

int DailyTasks::mrTaskSuccessNum() {
    const auto today = getToDayRTask();
    // This is the off-badge list and not the claimed one; `claim` adds the id to both.
    const Ids claimed = load(OFF_BADGE_KEY);
    return static_cast<int>(std::ranges::count_if(today, [&](const DailyTaskRow* task) {
        return !holds(claimed, task->id) && progressOf(*task).isDone();
    }));
}

int DailyTasks::activityPoints() const {
    return services_.dao.RGET(POINTS_KEY, 0);
}

bool DailyTasks::claim(const DailyTaskRow& task) {
    // `todayIds` has to run first: if the day has ended it resets the counters, so yesterday's
    // progress can no longer be claimed. The list still contains claimed tasks, hence the last
    // test.
    if (!holds(todayIds(), task.id) || !progressOf(task).isDone() || checkHaveTaskForID(task.id))
        return false;
    const SaveTransaction together(services_.dao);
    addMrSuccessTask(task.id);
    services_.dao[POINTS_KEY].add(task.activityNum);
    append(OFF_BADGE_KEY, task.id);
    services_.wallet.setPropData(task.prize.rewards);
    return true;
}

void DailyTasks::addMrSuccessTask(int id) {
    // Stored before `todayIds` is read, so that the saved list already has this task among the
    // claimed ones at its end.
    append(CLAIMED_KEY, id);
    save(DRAWN_KEY, todayIds());
}

bool DailyTasks::buyRefresh() {
    const SaveTransaction together(services_.dao);
    // A day that has ended must be reset before the draw takes over its date.
    getTodayShowTask();
    if (!services_.wallet.consumeCoin(REFRESH_PRICE))
        return false;
    // Without the list the next call draws again but keeps points, counters and claims. Reached
    // tasks stay on offer, because `todayIds` takes them from their own list.
    services_.dao.remove(DRAWN_KEY);
    getTodayShowTask();
    return true;
}

SaveValue DailyTasks::freeDrawUsed(int tier) const {
    return services_.dao["todayPlay_" + std::to_string(tier)];
}

SaveValue DailyTasks::paidDrawUsed(int tier) const {
    return services_.dao["todayPlay_zs_" + std::to_string(tier)];
}

const std::map<int, DailyTaskRow>& DailyTasks::rows() const {
    return services_.tables.get<TaskTables>().dailyTask;
}

SaveValue DailyTasks::counter(const DailyTaskRow& task) const {
    return services_.dao["mrTask" + std::to_string(task.taskid)];
}

DailyTasks::Ids DailyTasks::load(const char* key) const {
    Ids ids;
    for (const std::string& text : services_.dao.RGET(key, std::vector<std::string>{})) {
        // Compares texts instead of parsing numbers, so a malformed entry is dropped like an
        // unknown id. Callers can thus use `rows().at` on the result without it throwing.
        const auto row =
            std::ranges::find(rows(), text, [](const auto& entry) { return std::to_string(entry.first); });
        if (row != rows().end())
            ids.push_back(row->first);
    }
    return ids;
}

void DailyTasks::save(const char* key, const Ids& ids) const {
    std::vector<std::string> texts;
    texts.reserve(ids.size());
    for (const int id : ids)
        texts.push_back(std::to_string(id));
    services_.dao.RSET(key, texts);
}

void DailyTasks::append(const char* key, int id) const {
    Ids ids = load(key);
    ids.push_back(id);
    save(key, ids);
}

} // namespace quillomo
