#pragma once

#include "app/data/LevelTables.h"

namespace quillomo {

/// The steps or the seconds that a level has left.
class LimitCounter {
public:
    LimitCounter(LimitKind kind, int amount) : kind_(kind), left_(amount) {}

    [[nodiscard]] LimitKind kind() const { return kind_; }
    [[nodiscard]] int left() const { return left_; }
    [[nodiscard]] bool isUsedUp() const { return kind_ != LimitKind::None && left_ == 0; }

    /// Each acts only on a limit of its own kind, and stops at 0.
    void setStep(int steps);
    void addTime(int seconds);
    /// Grants what a revive is worth.
    void extend();

    /// Counts one frame of a time limit, and says whether that completed a second.
    bool countFrame();

    /// True once in a level: the first time it is asked while little is left.
    [[nodiscard]] bool takeTip();

    /// The meteors that what is left turns into.
    [[nodiscard]] int meteors() const;
    /// Gives up what one meteor takes, or all that is left, and answers the points for it.
    [[nodiscard]] int convertOneMeteor();
    [[nodiscard]] int convertRest();

private:
    [[nodiscard]] int meteorPoints() const;

    LimitKind kind_;
    int left_;
    int frame_ = 0;
    bool tipShown_ = false;
};

} // namespace quillomo
