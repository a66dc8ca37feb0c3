#pragma once

#include "app/modules/tasks/TaskReport.h"

#include <array>
#include <vector>

namespace quillomo {

class SaveValue;
struct Services;

struct TaskProgress {
    int reached = 0;
    int target = 1;

    [[nodiscard]] bool isDone() const { return reached == target; }
    bool operator==(const TaskProgress&) const = default;
};

/// The daily ("mr") tasks: one from each of seven groups, drawn anew on each local day. No timer runs; the
/// day changes when today's list is asked for.
class DailyTasks {
public:
    /// In coins.
    static constexpr int REFRESH_PRICE = 500;
    /// The activity points that each of the lucky draws asks for.
    static constexpr std::array DRAW_TIERS{30, 60, 100};

    /// Ids of rows of `dailyTask`.
    using Ids = std::vector<int>;

    explicit DailyTasks(Services& services) : services_(services) {}

    /// Whether a daily task can be of this type.
    [[nodiscard]] static bool counts(TaskType type);

    /// Today's tasks: first those that can be claimed, last those that were.
    [[nodiscard]] std::vector<const DailyTaskRow*> getToDayRTask();
    void mrCheckUpdata(const TaskReport& report);

    /// Never beyond the target.
    [[nodiscard]] TaskProgress progressOf(const DailyTaskRow& task) const;
    /// Whether it was claimed today.
    [[nodiscard]] bool checkHaveTaskForID(int id) const;
    /// How many of today's tasks can be claimed: the badge of the map.
    [[nodiscard]] int mrTaskSuccessNum();
    [[nodiscard]] int activityPoints() const;

    /// Adds the points and pays, unless the task is still open or was claimed.
    bool claim(const DailyTaskRow& task);
    /// Replaces the open tasks, if the player can pay.
    bool buyRefresh();

    /// Whether today's free or paid lucky draw of a tier is used.
    [[nodiscard]] SaveValue freeDrawUsed(int tier) const;
    [[nodiscard]] SaveValue paidDrawUsed(int tier) const;

private:
    /// The drawn list, after drawing or resetting when that is due.
    Ids getTodayShowTask();
    [[nodiscard]] Ids todayIds();
    [[nodiscard]] Ids getRandomTask() const;
    void draw() const;
    void startNewDay() const;
    void initMrData() const;
    void noteIfReached(const DailyTaskRow& task) const;
    void addMrSuccessTask(int id);

    [[nodiscard]] const std::map<int, DailyTaskRow>& rows() const;
    [[nodiscard]] SaveValue counter(const DailyTaskRow& task) const;
    /// Ids without a row are left out.
    [[nodiscard]] Ids load(const char* key) const;
    void save(const char* key, const Ids& ids) const;
    void append(const char* key, int id) const;

    Services& services_;
};

} // namespace quillomo
