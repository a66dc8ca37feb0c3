#pragma once

#include "app/data/TaskTables.h"

#include <optional>
#include <string>
#include <vector>

namespace quillomo {

class SaveValue;
struct Services;

/// News for the achievements. Pets and coins are read live, so a change in them is reported with `{}`.
struct AchievementReport {
    /// The level just won, and its stars.
    std::optional<int> level;
    std::optional<int> star;
    /// The best score of the extreme mode.
    std::optional<int> score;
    /// The balls eliminated in all games.
    std::optional<int> killCount;
};

/// A registered row of `task`. Achievements have no key; a seven-day task has that of its day.
struct TaskEntry {
    int id = 0;
    std::string key;

    bool operator==(const TaskEntry&) const = default;
};

/// The achievement engine: it keeps the progress of registered tasks, pays them, and orders the achievements
/// for their list.
class TaskManage {
public:
    explicit TaskManage(Services& services) : services_(services) {}

    void init();
    void updateData(const AchievementReport& report);

    /// Whether the goal is met and the reward not yet claimed.
    [[nodiscard]] bool isReceive(int taskid, const std::string& key = {}) const;
    /// Whether the reward has been claimed. The key defaults to that of the task's first entry.
    [[nodiscard]] bool isHaveReceive(int taskid, const std::string& key = {}) const;
    /// Pays the reward and gives it back to be shown. The caller has asked `isReceive`.
    RewardList getRewards(int taskid, const std::string& key = {});

    /// Null when there is no such row.
    [[nodiscard]] const AchievementRow* getTaskDataForID(int taskid) const;
    /// The row at this position of the display order, counted from 1.
    [[nodiscard]] const AchievementRow& getTaskDataForSortID(int position) const;
    [[nodiscard]] int getAchievementCount() const { return static_cast<int>(order_.size()); }
    /// The progress in words.
    [[nodiscard]] std::string getStringForType(int taskid, const std::string& key = {}) const;

    // How many can be claimed: the badges of the map.

    [[nodiscard]] int getAchievementIsReceiveCount() const;
    [[nodiscard]] int getDayAchievementIsReceiveCount() const;

    void addTask(int taskid, const std::string& key = {});
    /// Also forgets that it was claimed.
    void removeTask(int taskid, const std::string& key = {});
    void restartTask(int taskid, const std::string& key = {});
    [[nodiscard]] bool isExistList(int taskid, const std::string& key = {}) const;
    /// The key of the task's first entry; empty when it has none.
    [[nodiscard]] std::string getTaskKey(int taskid) const;

private:
    [[nodiscard]] const std::map<int, AchievementRow>& rows() const;
    [[nodiscard]] SaveValue claimedFlag(int taskid, const std::string& key) const;
    [[nodiscard]] SaveValue storedValue(const AchievementRow& row, GoalKind kind,
                                        const std::string& key) const;
    [[nodiscard]] int valueOf(const AchievementRow& row, GoalKind kind, const std::string& key) const;
    void store(const AchievementReport& report, const AchievementRow& row, const std::string& key) const;
    void saveEntries() const;
    void buildOrder();

    Services& services_;
    std::vector<TaskEntry> entries_;
    std::vector<const AchievementRow*> order_;
    bool started_ = false;
};

} // namespace quillomo
