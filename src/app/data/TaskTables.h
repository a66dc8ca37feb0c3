#pragma once

#include "app/data/RewardList.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillomo {

class TableFile;

/// What an achievement or a seven-day task measures. `HaveStart` is the stars of the latest win.
enum class GoalKind { PassLevel, TopScore, HavePet, PetLevel, HaveGold, CancelBubble, HaveStart };

/// The kind's name in the data file, in save keys and in the names of pictures.
[[nodiscard]] std::string_view nameOf(GoalKind kind);

struct Goal {
    GoalKind type = GoalKind::PassLevel;
    int target = 0;
};

/// A row of `task`: one tier of an achievement, or a seven-day task.
struct AchievementRow {
    static constexpr int NO_TIER = -1;
    static constexpr int LAST_TIER = 5;

    int taskid = 0;
    /// The place in the display order.
    int id = 0;
    /// The tier.
    int star = NO_TIER;
    /// At least one; all must be met.
    std::vector<Goal> goals;
    RewardList rewards;
    std::string icon;

    [[nodiscard]] bool isAchievement() const { return star != NO_TIER; }
};

/// What main-line and daily tasks count.
enum class TaskType {
    PassLevel,
    /// A pet reaches a level.
    DesPetLevel,
    /// A lucky draw.
    Raffle,
    HaveGold,
    UseProps,
    /// An extreme game.
    TopScoreNum,
    /// Balls of one colour, in a level that was won.
    DesCancelBubble,
    /// A level-up of any pet.
    LevelPet,
    UsePet,
    /// A win of any level.
    PassNum,
    /// A paid continue.
    BackNum,
    /// A share.
    AskDiamonds,
};

/// What a task or a cell of the lucky draw gives.
struct Prize {
    /// At least one.
    RewardList rewards;
    /// None where the icon of the reward is shown.
    std::optional<std::string> imgName;
};

struct TaskRow {
    int taskid = 0;
    TaskType type = TaskType::PassLevel;
    /// The item, pet or ball colour that is meant, if only one is.
    std::optional<int> key;
    int target = 0;
    Prize prize;
    /// The goal in words.
    std::string data;
};

/// A row of `newTask`.
struct MainTaskRow : TaskRow {
    std::string taskTips;
    /// The price of skipping it, in diamonds.
    int skip = 0;
};

struct DailyTaskRow : TaskRow {
    int id = 0;
    int group = 0;
    /// The activity points that its claim adds.
    int activityNum = 0;
};

/// A row of `activityReward`.
struct DrawCell {
    int weight = 1;
    Prize prize;
};

inline constexpr int DRAW_CELLS = 12;
using DrawRing = std::array<DrawCell, DRAW_CELLS>;

struct TaskTables {
    /// By `taskid`.
    std::map<int, AchievementRow> task;
    /// By the place in the main line, from 1.
    std::map<int, MainTaskRow> newTask;
    std::map<int, DailyTaskRow> dailyTask;
    /// The rings of the three lucky draws.
    std::array<DrawRing, 3> activityReward;
    /// The `taskid` for each day, from 1.
    std::map<int, int> sevenDayTask;

    [[nodiscard]] static TaskTables read(const TableFile& file);
};

} // namespace quillomo
