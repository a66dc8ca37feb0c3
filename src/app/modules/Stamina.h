#pragma once

#include "base/WallClock.h"

namespace quillomo {

class DAO;

/// Stamina is one number, `Resource`.`ap`, which anything may add to. This service spends it and gives points
/// back as time passes; the map drives it and shows every change at once.
class Stamina {
public:
    static constexpr int LEVEL_COST = 5;

    Stamina(DAO& dao, const WallClock& clock) : dao_(dao), clock_(clock) {}

    [[nodiscard]] int points() const;
    [[nodiscard]] bool isFull() const;
    /// 0 unless a period of unlimited stamina is running.
    [[nodiscard]] EpochSeconds unlimitedSecondsLeft() const;
    [[nodiscard]] bool isUnlimited() const { return unlimitedSecondsLeft() > 0; }
    /// Means something only while stamina is not full.
    [[nodiscard]] int secondsToNextPoint() const;

    [[nodiscard]] bool canPayForLevel() const { return isUnlimited() || points() >= LEVEL_COST; }
    /// Takes nothing during an unlimited period.
    void payForLevel();

    /// Adds or spends points, never to below 0. A spend from full starts the wait for the next point.
    void addMoreNum(int xin);

    /// As the map comes on the screen: adds the points that fell due while it was away.
    void initTimeData();
    /// At each step of the map: adds a point that is due, and follows the unlimited period.
    void update();

private:
    [[nodiscard]] DateTime savedDueTime() const;
    void settle(EpochSeconds secondsToDue);
    void setTime(EpochSeconds wait);
    void noteUnlimited();

    DAO& dao_;
    const WallClock& clock_;
    bool wasUnlimited_ = false;
};

} // namespace quillomo
