/*
 * Keeps the registered tasks in the save, stores the progress reported for them and pays their
 * rewards. A report enters through `updateData`, is written for each entry that has a table row,
 * and ends in `buildOrder`, which picks at most one achievement of each goal kind for display.
 * `init` has to run first, as it loads the entries and registers achievements that are not among
 * them. Entries, claimed flags and progress are separate save values, so a change to one does not
 * carry over to the others.
 */
#include "app/modules/tasks/TaskManage.h"

#include "app/data/SaveViews.h"
#include "app/data/TableFile.h"
#include "app/modules/PetUtils.h"
#include "app/modules/Services.h"
#include "app/modules/TableLoader.h"
#include "app/modules/Wallet.h"
#include "app/modules/tasks/SevenDayData.h"
#include "base/Log.h"

#include <algorithm>
#include <array>

namespace quillomo {
namespace {

// Part of the save format: under another name the entries saved so far would not be found.
constexpr const char* ENTRIES_KEY = "task_list";
/// A row with a higher `id` is never the current tier of its kind.
constexpr int LAST_LISTED_ID = 999;

/// In the order of `GoalKind`.
constexpr std::array GOAL_TITLES{"达到关卡", "达到最高分", "达到宠物数量", "宠物等级",
                                 "金币数量", "消除泡泡",   "星星"};

// Empty either when the report lacks the value or when the kind is read live by `valueOf`. `store`
// skips both cases, so a report of stars alone leaves levels and scores untouched.
std::optional<int> reportedValue(const AchievementReport& report, GoalKind kind) {
    switch (kind) {
    case GoalKind::PassLevel:
        return report.level;
    case GoalKind::TopScore:
        return report.score;
    case GoalKind::CancelBubble:
        return report.killCount;
    case GoalKind::HaveStart:
        return report.star;
    default:
        return std::nullopt;
    }
}

} // namespace

void TaskManage::init() {
    const SaveValue saved = services_.dao[ENTRIES_KEY];
    // Clearing first keeps a second `init` from doubling the entries.
    entries_.clear();
    for (int i = 0; i < saved.size(); ++i)
        entries_.push_back({saved[i]["id"].get(0), saved[i]["key"].get("")});
    started_ = true;
    const SaveTransaction together(services_.dao);
    buildOrder();
}

void TaskManage::updateData(const AchievementReport& report) {
    if (!started_) {
        logError("任务列表是空的");
        return;
    }
    const SaveTransaction together(services_.dao);
    // `buildOrder` may append to `entries_`, which would invalidate this loop, so it runs only
    // afterwards. An entry without a table row is passed over but stays registered.
    for (const TaskEntry& entry : entries_) {
        if (const AchievementRow* row = getTaskDataForID(entry.id))
            store(report, *row, entry.key);
    }
    buildOrder();
}

void TaskManage::store(const AchievementReport& report, const AchievementRow& row,
                       const std::string& key) const {
    for (const Goal& goal : row.goals) {
        const std::optional<int> value = reportedValue(report, goal.type);
        if (!value)
            continue;
        const SaveValue stored = storedValue(row, goal.type, key);
        // A level only rises: with 12 stored, a report of 9 changes nothing. Other values replace
        // the stored one, so scores and kill counts must be reported as totals and not as
        // increments.
        if (goal.type != GoalKind::PassLevel || *value > stored.get(0))
            stored.set(*value);
    }
}

// Every goal of the row has to be met. Progress is looked up under the key as given, so a
// seven-day task needs its key passed here.
bool TaskManage::isReceive(int taskid, const std::string& key) const {
    const AchievementRow* row = getTaskDataForID(taskid);
    return row != nullptr && !isHaveReceive(taskid, key) &&
           std::ranges::all_of(
               row->goals, [&](const Goal& goal) { return valueOf(*row, goal.type, key) >= goal.target; });
}

bool TaskManage::isHaveReceive(int taskid, const std::string& key) const {
    return claimedFlag(taskid, key.empty() ? getTaskKey(taskid) : key).get(false);
}

RewardList TaskManage::getRewards(int taskid, const std::string& key) {
    const AchievementRow* row = getTaskDataForID(taskid);
    if (row == nullptr)
        return {};
    const SaveTransaction together(services_.dao);
    // The payment does not depend on the goals or on the claimed flag, hence the caller's duty to
    // ask first. The flag must be set before `buildOrder`, which reads it to let the next tier
    // move up.
    services_.wallet.setPropData(row->rewards);
    claimedFlag(taskid, key.empty() ? getTaskKey(taskid) : key).set(true);
    buildOrder();
    return row->rewards;
}

const AchievementRow* TaskManage::getTaskDataForID(int taskid) const {
    return findRow(rows(), taskid);
}

const AchievementRow& TaskManage::getTaskDataForSortID(int position) const {
    // Position 1 is index 0. A position outside 1 to `getAchievementCount()` makes `at` throw.
    return *order_.at(static_cast<std::size_t>(position - 1));
}

std::string TaskManage::getStringForType(int taskid, const std::string& key) const {
    const AchievementRow* row = getTaskDataForID(taskid);
    if (row == nullptr)
        return "nil";
    std::string text;
    for (const Goal& goal : row->goals) {
        // Progress is capped at the target, so 15 of 10 reads 10/10. With several goals each part
        // ends in two spaces, the last one too.
        text += fmt::format("{}:{}/{}{}", GOAL_TITLES.at(static_cast<std::size_t>(goal.type)),
                            std::min(valueOf(*row, goal.type, key), goal.target), goal.target,
                            row->goals.size() > 1 ? "  " : "");
    }
    return text;
}

// Goes through the whole table and not the display order: two tiers of one kind that are both met
// count as two, though the list shows one.
int TaskManage::getAchievementIsReceiveCount() const {
    return static_cast<int>(std::ranges::count_if(
        rows(), [this](const auto& row) { return row.second.isAchievement() && isReceive(row.first); }));
}

int TaskManage::getDayAchievementIsReceiveCount() const {
    return static_cast<int>(std::ranges::count_if(entries_, [this](const TaskEntry& entry) {
        return !entry.key.empty() && services_.sevenDays.isOkReceive(entry.id) &&
               isReceive(entry.id, entry.key);
    }));
}

void TaskManage::addTask(int taskid, const std::string& key) {
    // Id and key together identify an entry, so the same task may be registered once under each of
    // several keys.
    if (isExistList(taskid, key))
        return;
    entries_.push_back({taskid, key});
    saveEntries();
}

void TaskManage::removeTask(int taskid, const std::string& key) {
    const SaveTransaction together(services_.dao);
    std::erase(entries_, TaskEntry{taskid, key});
    // The flag is cleared under the key as given, without the fallback to the first entry's key.
    // Stored progress is left as it is.
    claimedFlag(taskid, key).set(false);
    saveEntries();
}

void TaskManage::restartTask(int taskid, const std::string& key) {
    const SaveTransaction together(services_.dao);
    removeTask(taskid, key);
    addTask(taskid, key);
}

bool TaskManage::isExistList(int taskid, const std::string& key) const {
    return std::ranges::find(entries_, TaskEntry{taskid, key}) != entries_.end();
}

std::string TaskManage::getTaskKey(int taskid) const {
    const auto found = std::ranges::find(entries_, taskid, &TaskEntry::id);
    return found == entries_.end() ? std::string() : found->key;
}

const std::map<int, AchievementRow>& TaskManage::rows() const {
    return services_.tables.get<TaskTables>().task;
}

SaveValue TaskManage::claimedFlag(int taskid, const std::string& key) const {
    // Task 12 without a key has the flag `task_12_nil`, and with key `a` it has `task_12_a`.
    return services_.dao[fmt::format("task_{}_{}", taskid, key.empty() ? "nil" : key)];
}

// Tiers of one kind share a value, except for stars: there the target of the row's first goal is
// appended, so that tiers with different targets are tracked apart. The row must therefore have at
// least one goal.
SaveValue TaskManage::storedValue(const AchievementRow& row, GoalKind kind, const std::string& key) const {
    std::string name = fmt::format("task_{}{}{}", nameOf(kind), key.empty() ? "" : "_", key);
    if (kind == GoalKind::HaveStart)
        name += std::to_string(row.goals.front().target);
    return services_.dao[name];
}

// Pets and coins come from their live sources and ignore the key; the other kinds read what
// `store` wrote, or 0 before the first report.
int TaskManage::valueOf(const AchievementRow& row, GoalKind kind, const std::string& key) const {
    switch (kind) {
    case GoalKind::HavePet:
        return services_.pets.getPetCount();
    case GoalKind::PetLevel:
        return services_.pets.getAllPetLvTotal();
    case GoalKind::HaveGold:
        return maximumCoin(services_.dao).get(0);
    default:
        return storedValue(row, kind, key).get(0);
    }
}

void TaskManage::saveEntries() const {
    const SaveTransaction together(services_.dao);
    const SaveValue saved = services_.dao[ENTRIES_KEY];
    // Emptying the list first drops the tail left by removed entries. A missing key is read back
    // by `init` as an empty one.
    saved.setEmptyList();
    for (int i = 0; const TaskEntry& entry : entries_) {
        saved[i]["id"].set(entry.id);
        if (!entry.key.empty())
            saved[i]["key"].set(entry.key);
        ++i;
    }
}

// The order of the enumerators is the display order, because `sorted` compares the group before
// the id.
void TaskManage::buildOrder() {
    enum class Group { Claimable, InProgress, Finished };
    struct Shown {
        Group group;
        const AchievementRow* row;
    };

    // Compared after the loop, so that the list is saved only if new achievements were registered.
    const std::size_t registered = entries_.size();
    std::map<GoalKind, Shown> byKind;
    for (const auto& [taskid, row] : rows()) {
        if (!row.isAchievement())
            continue;
        if (!isExistList(taskid))
            entries_.push_back({.id = taskid});
        const GoalKind kind = row.goals.front().type;
        const auto shown = byKind.find(kind);
        const bool comesFirst = shown == byKind.end() ||
                                (shown->second.group != Group::Finished && row.id < shown->second.row->id);
        // A claimed row is left out unless it is the last tier, which then stands for its kind as
        // finished and is not displaced. With tiers 1 to 3 and only 1 claimed, tier 2 is shown,
        // since 3 has the higher id.
        if (isHaveReceive(taskid)) {
            if (row.star == AchievementRow::LAST_TIER)
                byKind[kind] = {Group::Finished, &row};
        } else if (comesFirst && row.id <= LAST_LISTED_ID) {
            byKind[kind] = {isReceive(taskid) ? Group::Claimable : Group::InProgress, &row};
        }
    }
    if (entries_.size() != registered)
        saveEntries();

    // A claimable row 20, an open row 8 and a finished row 3 come out as 20, 8, 3. The pointers
    // lead into the task table, which has to outlive `order_`.
    std::map<std::pair<Group, int>, const AchievementRow*> sorted;
    for (const auto& [kind, shown] : byKind)
        sorted[{shown.group, shown.row->id}] = shown.row;
    order_.clear();
    for (const auto& [place, row] : sorted)
        order_.push_back(row);
}

} // namespace quillomo
