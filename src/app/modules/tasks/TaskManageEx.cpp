/*
 * Runs a line of tasks one at a time, with the position of the current one held in the save. A
 * report that matches the current task's type is counted and may set its done flag; `claim` then
 * moves the position on and pays, while `skip` buys the flag only. Done flags belong to a task id,
 * but the counters are shared by the whole line and are reset at each move. Reports also go on to
 * the daily tasks, except one that matches the current task and is of a type they do not count.
 */
#include "app/modules/tasks/TaskManageEx.h"

#include "app/data/CoreTables.h"
#include "app/data/ItemId.h"
#include "app/data/SaveViews.h"
#include "app/data/TableFile.h"
#include "app/modules/Navigation.h"
#include "app/modules/PetUtils.h"
#include "app/modules/Services.h"
#include "app/modules/TableLoader.h"
#include "app/modules/Wallet.h"
#include "base/CallIfSet.h"
#include "base/Log.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace quillomo {
namespace {

constexpr const char* POSITION_KEY = "cutZxTaskNum";
constexpr const char* COUNT_KEY = "taskFinishNum";
// The coin total from which the gain of a `HaveGold` task is measured.
constexpr const char* BASELINE_KEY = "haveGoldNum";
constexpr const char* DRAWS_KEY = "raffleNum";
// Not 0, since 0 can be a real coin total.
constexpr int NO_BASELINE = -1;

// The flag outlasts the move to the next task, so `getTaskPro` still shows an earlier task as
// full.
SaveValue doneFlag(DAO& dao, const MainTaskRow& task) {
    return dao["zxTaskId_" + std::to_string(task.taskid)];
}

PetEntry petOf(const PetUtils& pets, const MainTaskRow& task) {
    // Pets are numbered from 1 here: the item `FIRST_PET` is pet 1. A pet that is not found counts
    // as level 0.
    return pets.petAt(task.key.value_or(0) - ItemId::FIRST_PET + 1).value_or(PetEntry{.lv = 0});
}

/// The others are completed in play, and wait for the map.
bool isAnnouncedAtOnce(TaskType type) {
    return type == TaskType::DesPetLevel || type == TaskType::HaveGold || type == TaskType::Raffle;
}

} // namespace

void TaskManageEx::init() {
    // A gap in the main line is logged at the start.
    std::ignore = getCutZxTask();
}

void TaskManageEx::upDateTask(const TaskReport& report) {
    const SaveTransaction together(services_.dao);
    if (const MainTaskRow* task = getCutZxTask(); task != nullptr && task->type == report.type) {
        if (count(*task, report))
            setTaskCallBack(*task);
        if (!DailyTasks::counts(report.type))
            return;
    }
    daily_.mrCheckUpdata(report);
}

// Despite its yes-or-no answer this writes to the save: the counters advance even when the task is
// not yet complete.
bool TaskManageEx::count(const MainTaskRow& task, const TaskReport& report) const {
    DAO& dao = services_.dao;
    switch (task.type) {
    case TaskType::PassLevel:
        // Only the exact level completes the task. A level beaten earlier is credited by
        // `checkTaskSuceess`.
        return report.value == task.target;
    case TaskType::UseProps:
        // The key is compared first, so that using another item does not reach the counter.
        return report.key == task.key && dao[COUNT_KEY].add(report.value) >= task.target;
    case TaskType::DesPetLevel:
        return report.key == task.key && report.value >= task.target;
    case TaskType::TopScoreNum:
        return dao[COUNT_KEY].add(report.value) >= task.target;
    case TaskType::Raffle:
        return dao[DRAWS_KEY].add(report.value) >= task.target;
    case TaskType::HaveGold:
        // The first report fixes the baseline at the total before its change, so its own gain
        // counts. With a target of 100, a rise from 500 to 560 gives 60, and a later total of 600
        // completes the task.
        if (dao.RGET(BASELINE_KEY, NO_BASELINE) == NO_BASELINE)
            dao.RSET(BASELINE_KEY, report.oldGold);
        return report.value - dao.RGET(BASELINE_KEY, 0) >= task.target;
    default:
        return false;
    }
}

void TaskManageEx::setTaskCallBack(const MainTaskRow& task) const {
    // For coin tasks this flag is the only way to be done, because `getTaskPro` holds their
    // unflagged progress below the target.
    doneFlag(services_.dao, task).set(true);
    if (isAnnouncedAtOnce(task.type))
        services_.navigation.announceTaskSuccess(Navigation::TASK_POPUP_DEPTH);
}

const MainTaskRow* TaskManageEx::getCutZxTask() const {
    const auto& line = services_.tables.get<TaskTables>().newTask;
    const int position = services_.dao.RGET(POSITION_KEY, 1);
    // A position outside the line, on either side, is the end of it.
    if (position < 1 || std::cmp_greater(position, line.size()))
        return nullptr;
    // A gap inside the line is logged and also gives null, which callers treat like the end of the
    // line.
    const MainTaskRow* task = findRow(line, position);
    if (task == nullptr)
        logError("不存在此任务");
    return task;
}

bool TaskManageEx::isCurrent(const MainTaskRow& task) const {
    const MainTaskRow* current = getCutZxTask();
    return current != nullptr && current->taskid == task.taskid;
}

std::optional<TaskProgress> TaskManageEx::getIsFinishTask() const {
    const MainTaskRow* task = getCutZxTask();
    return task != nullptr ? std::optional(getTaskPro(*task)) : std::nullopt;
}

TaskProgress TaskManageEx::getTaskPro(const MainTaskRow& task) const {
    // The flag overrides the counters, so a skipped task shows as full whatever was counted.
    if (doneFlag(services_.dao, task).get(false))
        return {task.target, task.target};
    switch (task.type) {
    case TaskType::DesPetLevel: {
        const PetEntry pet = petOf(services_.pets, task);
        return {pet.unlock ? pet.lv : 0, task.target};
    }
    case TaskType::Raffle:
        return {services_.dao.RGET(DRAWS_KEY, 0), task.target};
    case TaskType::HaveGold:
        // Without the flag the task must not look done: a gain of 130 for a target of 100 shows
        // 99, and a loss shows 0. The target has to be at least 1 for the bounds of `clamp` to be
        // in order.
        return {std::clamp(coinsGained(), 0, task.target - 1), task.target};
    default:
        return {0, 1};
    }
}

int TaskManageEx::coinsGained() const {
    const int baseline = services_.dao.RGET(BASELINE_KEY, NO_BASELINE);
    // Before the first coin report there is no gain; subtracting the marker would give the whole
    // total plus one.
    return baseline == NO_BASELINE ? 0 : maximumCoin(services_.dao).get(0) - baseline;
}

bool TaskManageEx::isCurrentDone() const {
    const auto progress = getIsFinishTask();
    return progress && progress->isDone();
}

bool TaskManageEx::checkTaskSuceess() {
    const MainTaskRow* task = getCutZxTask();
    if (task == nullptr)
        return false;
    // The target itself is reported and not the top level, because `count` asks for equality. With
    // a target of 7 and a top level of 12, reporting 12 would not complete the task.
    if (task->type == TaskType::PassLevel && SectionSave(services_.dao).getTopSection() >= task->target)
        upDateTask({.type = task->type, .value = task->target});
    if (task->type == TaskType::DesPetLevel)
        upDateTask({.type = task->type, .key = task->key, .value = petOf(services_.pets, *task).lv});
    return isCurrentDone();
}

TaskManageEx::SkipResult TaskManageEx::skip(const MainTaskRow& task) {
    // Checked before the payment, so that a request for an outdated or finished task costs
    // nothing. The line does not move here; `claim` still has to follow for the reward.
    if (!isCurrent(task) || isCurrentDone())
        return SkipResult::Stale;
    const SaveTransaction together(services_.dao);
    if (!services_.wallet.consumeDiamond(task.skip))
        return SkipResult::TooFewDiamonds;
    doneFlag(services_.dao, task).set(true);
    return SkipResult::Skipped;
}

bool TaskManageEx::claim(const MainTaskRow& task, const Callback& show) {
    // Both checks must precede `NextZXTask`, after which the task is no longer current. `task`
    // still refers to the old row then, so the right prize is paid.
    if (!isCurrent(task) || !isCurrentDone())
        return false;
    const SaveTransaction together(services_.dao);
    // The line moves on first, so that coins among the reward count for the next task.
    NextZXTask();
    callIfSet(show);
    services_.wallet.setPropData(task.prize.rewards);
    return true;
}

void TaskManageEx::NextZXTask() const {
    DAO& dao = services_.dao;
    // The counters are not tied to a task id: draws left over from this task would count towards
    // the next. The position defaults to 1, so the first move writes 2.
    dao.RSET(COUNT_KEY, 0);
    dao.RSET(BASELINE_KEY, NO_BASELINE);
    dao.RSET(DRAWS_KEY, 0);
    dao.RSET(POSITION_KEY, dao.RGET(POSITION_KEY, 1) + 1);
}

const std::string& TaskManageEx::getImgName(const Prize& prize) const {
    if (prize.imgName)
        return *prize.imgName;
    const auto& elements = services_.tables.get<CoreTables>().element;
    const ElementRow* row = findRow(elements, prize.rewards.front().item);
    return (row != nullptr ? *row : elements.at(ItemId::STAND_IN)).icon;
}

} // namespace quillomo
