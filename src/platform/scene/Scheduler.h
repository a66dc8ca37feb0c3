#pragma once

#include "platform/scene/Task.h"

#include <cstdint>
#include <vector>

namespace quillomo {

/// Times that differ by less than this are the same moment.
inline constexpr double TIME_TOLERANCE = 1e-6;

/// Counts whole steps, so that it never drifts, and calls back as often as it is due.
class Timer : public ScheduledTask {
public:
    enum class Kind { Once, Repeating };

    /// A repeating timer of no length is called once a step.
    Timer(Kind kind, double seconds, Callback callback);

    void step() override;

private:
    Kind kind_;
    double seconds_;
    Callback callback_;
    std::int64_t steps_ = 0;
    std::int64_t calls_ = 0;
};

/// Steps all actions and timers, in the order in which they were started.
class Scheduler {
public:
    void enlist(std::shared_ptr<ScheduledTask> task);

    /// Fixes which tasks the next `step` serves: one that is started during a step begins with the next.
    void beginStep() { due_ = tasks_.size(); }
    void step();
    void stopAll();

private:
    std::vector<std::shared_ptr<ScheduledTask>> tasks_;
    std::size_t due_ = 0;
};

} // namespace quillomo
