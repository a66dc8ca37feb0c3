/*
 * Runs timers and other tasks in fixed steps. A step serves the tasks that `beginStep` counted,
 * skipping those whose owner is not running, and then drops the stopped ones from the list.
 */
#include "platform/scene/Scheduler.h"

#include "platform/scene/ErrorHook.h"
#include "platform/scene/Node.h"

#include <utility>

namespace quillomo {

void TaskHandle::stop() const {
    if (const auto task = task_.lock())
        task->stop();
}

bool TaskHandle::isActive() const {
    const auto task = task_.lock();
    return task && !task->isStopped();
}

Timer::Timer(Kind kind, double seconds, Callback callback)
    : kind_(kind), seconds_(seconds > 0 ? seconds : STEP_SECONDS), callback_(std::move(callback)) {}

void Timer::step() {
    const double now = static_cast<double>(++steps_) * STEP_SECONDS + TIME_TOLERANCE;
    // A timer shorter than a step catches up: at 0.005 s, the first step of 0.0167 s calls back
    // three times.
    while (!isStopped() && static_cast<double>(calls_ + 1) * seconds_ <= now) {
        ++calls_;
        // Stopped before the callback, which thus finds the timer no longer active.
        if (kind_ == Kind::Once)
            stop();
        if (callback_)
            runGuarded(callback_);
    }
}

void Scheduler::enlist(std::shared_ptr<ScheduledTask> task) {
    if (!std::exchange(task->enlisted_, true))
        tasks_.push_back(std::move(task));
}

void Scheduler::step() {
    // By index, since a task may add others and so move the list's storage.
    for (std::size_t i = 0; i < due_; ++i) {
        ScheduledTask& task = *tasks_[i];
        if (!task.isStopped() && (!task.owner_ || task.owner_->isRunning()))
            task.step();
    }

    // What a callback has captured may start new tasks as it is destroyed, so the list is whole by then.
    std::vector<std::shared_ptr<ScheduledTask>> ended;
    for (auto& task : tasks_) {
        if (task->isStopped())
            ended.push_back(std::move(task));
    }
    std::erase(tasks_, nullptr);
    due_ = 0;
}

void Scheduler::stopAll() {
    due_ = 0;
    for (const auto& task : std::exchange(tasks_, {}))
        task->stop();
}

} // namespace quillomo
