#pragma once

#include <cstdint>

namespace quillomo {

/// Whole seconds since the epoch.
using EpochSeconds = std::int64_t;

constexpr int SECONDS_PER_DAY = 86400;

/// A local date and time; `month` and `day` count from 1.
struct DateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int min = 0;
    int sec = 0;

    bool operator==(const DateTime&) const = default;
};

[[nodiscard]] DateTime localDateTime(EpochSeconds time);

/// Fields beyond their range carry over: day 32 is a day of the next month.
[[nodiscard]] EpochSeconds epochSeconds(const DateTime& local);

/// The device clock. Tests step it.
class WallClock {
public:
    virtual ~WallClock() = default;

    /// Seconds since the epoch, with their fraction.
    [[nodiscard]] virtual double preciseNow() const = 0;

    [[nodiscard]] EpochSeconds now() const;
    [[nodiscard]] DateTime localNow() const { return localDateTime(now()); }
};

class SystemClock final : public WallClock {
public:
    [[nodiscard]] double preciseNow() const override;
};

} // namespace quillomo
