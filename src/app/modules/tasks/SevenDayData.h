#pragma once

#include "app/data/TaskTables.h"
#include "base/WallClock.h"

#include <optional>

namespace quillomo {

struct Services;

/// The seven-day tasks: one entry of the achievement engine for each of the first seven days after `init` has
/// first been called. The start-up does not call it. Days count from 1.
class SevenDayData {
public:
    static constexpr int DAYS = 7;
    /// In diamonds.
    static constexpr int RESTART_PRICE = 10;

    enum class State { Plain, RestartOffered, Claimable, Claimed };

    explicit SevenDayData(Services& services) : services_(services) {}

    /// After the achievement engine's own.
    void init();
    [[nodiscard]] bool isStarted() const { return started_; }

    /// The number of the present day; below 1 before the start.
    [[nodiscard]] int isToday() const;
    /// Whether this is a seven-day task whose day has come.
    [[nodiscard]] bool isOkReceive(int taskid) const;
    [[nodiscard]] bool isSuccessAllTask() const;
    [[nodiscard]] const AchievementRow& getSevenDayData(int day) const;
    /// The seconds left in the day's window; negative once it is over.
    [[nodiscard]] EpochSeconds TimeHandle(int day) const; // NOLINT(readability-identifier-naming)

    [[nodiscard]] State stateOf(int day) const;
    /// Complete or claimed.
    [[nodiscard]] bool isDone(int day) const;

    /// Pays the day's task and gives back its reward; nothing unless it is claimable.
    RewardList claim(int day);
    /// Takes up the offer of a restart, if the player can pay.
    bool buyRestart(int day);

private:
    void startClock() const;
    void dropUnfinishedTask() const;
    void advanceServerClock();
    [[nodiscard]] int taskidOf(int day) const;
    [[nodiscard]] EpochSeconds startOf(int day) const;
    [[nodiscard]] bool wasRestarted(int day) const;

    Services& services_;
    std::optional<EpochSeconds> serverClock_;
    bool started_ = false;
};

} // namespace quillomo
