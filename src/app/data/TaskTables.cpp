/*
 * Turns the rows of a table file into typed records of achievements, tasks and the lucky draw; a
 * row that breaks a rule throws `TableError`. Each reader handles one row, and `TaskTables::read`
 * either hands the readers to the file or loops over the rows itself. Type names are found in
 * arrays that follow the order of the enums, so an index and an enumerator convert into each other
 * by a cast. The seven-day rows come last, because they are checked against the `task` rows read
 * before them.
 */
#include "app/data/TaskTables.h"

#include "app/data/TableFile.h"

#include <algorithm>
#include <set>
#include <span>

namespace quillomo {
namespace {

// Both in the order of their enums.
constexpr std::array<std::string_view, 7> GOAL_NAMES{"passLevel", "topScore",     "havePet",  "petLevel",
                                                     "haveGold",  "cancelBubble", "haveStart"};
// The cast in `typeNamed` relies on this order: two names swapped here would still compile, but
// would exchange two task types.
constexpr std::array<std::string_view, 12> TASK_NAMES{
    "passLevel",       "desPetLevel", "raffle", "haveGold", "useProps", "topScoreNum",
    "desCancelBubble", "levelPet",    "usePet", "passNum",  "backNum",  "askDiamonds"};

// With this limit the twelve weights of a ring add up to at most 12'000'000, which fits an int.
constexpr int HEAVIEST_WEIGHT = 1'000'000;
constexpr int LAST_DAY = 7;

template <typename Enum>
Enum typeNamed(const TableRow& row, std::span<const std::string_view> names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    // An unknown name is found at the end, one past the last enumerator, so this check must come
    // before the cast. "havePet" is at index 2, which is `GoalKind::HavePet`.
    row.require(found != names.end(), "type", "must be a known type");
    return static_cast<Enum>(found - names.begin());
}

AchievementRow readAchievement(const TableRow& row) {
    const auto types = row.get<std::vector<std::string>>("type");
    const auto targets = row.get<std::vector<int>>("ifnumber");
    // The two lists are paired by index, and equal lengths keep `targets[i]` in range below. Types
    // passLevel and haveGold with targets 20 and 500 give two goals.
    row.require(!types.empty() && types.size() == targets.size(), "ifnumber",
                "must have a target for each type");
    std::vector<Goal> goals;
    goals.reserve(types.size());
    for (std::size_t i = 0; i < types.size(); ++i)
        goals.push_back({typeNamed<GoalKind>(row, GOAL_NAMES, types[i]), targets[i]});
    return {.taskid = row.get<int>("taskid"),
            .id = row.get<int>("id"),
            .star = row.get<int>("star"),
            .goals = std::move(goals),
            .rewards = readRewards(row, "reward", "number"),
            .icon = row.get<std::string>("icon", "")};
}

Prize readPrize(const TableRow& row, std::string_view countField) {
    Prize prize{.rewards = readRewards(row, "reward", countField)};
    row.require(!prize.rewards.empty(), "reward", "must name an item");
    // The field is required, and the text "null" in it leaves `imgName` unset.
    if (auto picture = row.get<std::string>("imgName"); picture != "null")
        prize.imgName = std::move(picture);
    return prize;
}

TaskRow readTask(const TableRow& row) {
    const auto target = row.get<std::vector<int>>("ifnumber");
    // The size is tested first, as `back()` must not be called on an empty list. A list of 3 and
    // 20 gives key 3 and target 20; a lone 20 gives target 20 and no key. Only the target must be
    // positive.
    row.require((target.size() == 1 || target.size() == 2) && target.back() > 0, "ifnumber",
                "must be a positive count, or a key and such a count");
    return {.taskid = row.get<int>("taskid"),
            .type = typeNamed<TaskType>(row, TASK_NAMES, row.get<std::string>("type")),
            .key = target.size() == 2 ? std::optional(target.front()) : std::nullopt,
            .target = target.back(),
            .prize = readPrize(row, "number"),
            .data = row.get<std::string>("data")};
}

MainTaskRow readMainTask(const TableRow& row) {
    return {readTask(row), row.get<std::string>("taskTips"), row.get<int>("skip")};
}

DailyTaskRow readDailyTask(const TableRow& row) {
    return {readTask(row), row.id(), row.get<int>("group"), row.get<int>("activityNum")};
}

std::array<DrawRing, 3> readRings(const TableFile& file) {
    std::array<DrawRing, 3> rings;
    std::set<std::pair<int, int>> filled;
    for (const TableRow& row : file.rows("activityReward")) {
        const int ring = row.getInRange("group", 1, static_cast<int>(rings.size())) - 1;
        const int rewardId = row.get<int>("rewardId");
        // The ids may run on from one group to the next: 1 and 13 both give cell 0, and 12 gives
        // cell 11.
        const int cell = (rewardId - 1) % DRAW_CELLS;
        // `emplace` reports false for a cell that an earlier row of the same group has filled. An
        // id of 0 fails the first test, so its negative cell is never used as an index.
        row.require(rewardId > 0 && filled.emplace(ring, cell).second, "rewardId", "must give a free cell");
        rings.at(static_cast<std::size_t>(ring)).at(static_cast<std::size_t>(cell)) = {
            row.getInRange("weight", 1, HEAVIEST_WEIGHT), readPrize(row, "propNum")};
    }
    // The set holds no duplicates and both numbers are bounded, so 36 entries mean that no cell
    // was left at its default.
    if (filled.size() != rings.size() * DRAW_CELLS)
        throw TableError("activityReward: each group must have twelve rows");
    return rings;
}

} // namespace

std::string_view nameOf(GoalKind kind) {
    return GOAL_NAMES.at(static_cast<std::size_t>(kind));
}

TaskTables TaskTables::read(const TableFile& file) {
    TaskTables tables{.newTask = file.keyed("newTask", readMainTask),
                      .dailyTask = file.keyed("dailyTask", readDailyTask),
                      .activityReward = readRings(file)};
    // `emplace` does not overwrite, so the first row with a given `taskid` is the one that is
    // kept.
    for (const AchievementRow& row : file.scanned("task", readAchievement))
        tables.task.emplace(row.taskid, row);
    for (const TableRow& row : file.rows("sevenDayTask")) {
        const int taskid = row.get<int>("taskid");
        row.require(tables.task.contains(taskid), "taskid", "must be a row of task");
        tables.sevenDayTask[row.getInRange("day", 1, LAST_DAY)] = taskid;
    }
    // The keys are limited to 1..7, so seven entries mean that no day is missing. A repeated day
    // replaces its entry and does not add to the size.
    if (tables.sevenDayTask.size() != LAST_DAY)
        throw TableError("sevenDayTask: each of the seven days must have a row");
    return tables;
}

} // namespace quillomo
