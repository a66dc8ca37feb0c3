#pragma once

#include <functional>
#include <memory>

namespace quillomo {

class Node;

inline constexpr int STEPS_PER_SECOND = 60;
inline constexpr double STEP_SECONDS = 1.0 / STEPS_PER_SECOND;

using Callback = std::function<void()>;

/// Work that goes on from step to step: a running action or a timer.
class ScheduledTask {
public:
    virtual ~ScheduledTask() = default;

    virtual void step() = 0;
    [[nodiscard]] virtual bool isAction() const { return false; }

    void stop() { stopped_ = true; }
    [[nodiscard]] bool isStopped() const { return stopped_; }

private:
    friend class Node;
    friend class Scheduler;

    Node* owner_ = nullptr;
    bool enlisted_ = false;
    bool stopped_ = false;
};

/// Names a running action or timer. It is safe to keep and use after that has ended, and letting go of it
/// stops nothing.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<ScheduledTask> task) : task_(std::move(task)) {}

    void stop() const;
    [[nodiscard]] bool isActive() const;

private:
    std::weak_ptr<ScheduledTask> task_;
};

} // namespace quillomo
