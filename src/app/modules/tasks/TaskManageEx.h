#pragma once

#include "app/modules/tasks/DailyTasks.h"
#include "app/modules/tasks/TaskReport.h"
#include "platform/scene/Task.h"

#include <optional>
#include <string>

namespace quillomo {

struct Services;

/// The task engine. It runs the main line ("zx"), one task at a time, and hands on to the daily tasks the
/// reports that are theirs.
class TaskManageEx {
public:
    explicit TaskManageEx(Services& services) : services_(services), daily_(services) {}

    void init();
    void upDateTask(const TaskReport& report);

    [[nodiscard]] DailyTasks& daily() { return daily_; }

    /// The current task; null once the main line is over.
    [[nodiscard]] const MainTaskRow* getCutZxTask() const;
    [[nodiscard]] bool isCurrent(const MainTaskRow& task) const;
    /// The progress of the current task.
    [[nodiscard]] std::optional<TaskProgress> getIsFinishTask() const;
    [[nodiscard]] TaskProgress getTaskPro(const MainTaskRow& task) const;
    [[nodiscard]] bool isCurrentDone() const;
    /// Credits what was reached before the current task came up, and answers whether it is done.
    bool checkTaskSuceess();

    enum class SkipResult { Skipped, TooFewDiamonds, Stale };
    /// Buys the completion of a task, if it is current and open.
    SkipResult skip(const MainTaskRow& task);
    /// Moves on from a task that is current and done, calls `show`, and pays. Else it answers false.
    bool claim(const MainTaskRow& task, const Callback& show);

    /// The picture of a prize.
    [[nodiscard]] const std::string& getImgName(const Prize& prize) const;

private:
    /// Counts a report of the task's type, and answers whether it completes the task.
    [[nodiscard]] bool count(const MainTaskRow& task, const TaskReport& report) const;
    void setTaskCallBack(const MainTaskRow& task) const;
    void NextZXTask() const; // NOLINT(readability-identifier-naming)
    [[nodiscard]] int coinsGained() const;

    Services& services_;
    DailyTasks daily_;
};

} // namespace quillomo
