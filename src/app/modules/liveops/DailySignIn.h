#pragma once

#include "base/WallClock.h"

#include <string>

namespace quillomo {

struct Services;
struct SignRow;

/// The save key `Sign`.
struct SignData {
    /// The claims of the current cycle.
    int day = 0;
    /// The local date of the last claim as "YYYYMMDD"; empty before the first.
    std::string time;
};

/// One reward for each calendar day of the device: six chests, and then the seventh day's gift for as long as
/// no day is skipped.
class DailySignIn {
public:
    explicit DailySignIn(Services& services) : services_(services) {}

    [[nodiscard]] SignData getSignData() const;
    /// Whether the date of that moment is later than that of the last claim.
    [[nodiscard]] bool isOpenAt(EpochSeconds time) const;
    [[nodiscard]] bool isOpenToday() const;
    /// The day that can be claimed today or that was; 0 while the device's date lies before the last claim.
    [[nodiscard]] int currentDay() const;
    /// What the claim of that number, from 1, grants.
    [[nodiscard]] const SignRow& rowOf(int day) const;

    /// Starts the cycle anew if it is past its seventh claim and a whole day has been skipped.
    void resetAfterGap() const;
    /// Grants today's reward and gives the number of the claim.
    [[nodiscard]] int claim() const;

private:
    Services& services_;
};

} // namespace quillomo
