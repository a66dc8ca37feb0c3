#pragma once

#include "base/WallClock.h"

namespace quillomo {

/// A device clock that moves only when told to. It starts on a Wednesday at noon, local time.
class SteppedClock final : public WallClock {
public:
    [[nodiscard]] double preciseNow() const override { return static_cast<double>(start_) + elapsed_; }

    void set(EpochSeconds time) {
        start_ = time;
        elapsed_ = 0;
    }
    void set(const DateTime& local) { set(epochSeconds(local)); }
    void advance(double seconds) { elapsed_ += seconds; }

private:
    EpochSeconds start_ = epochSeconds({.year = 2026, .month = 6, .day = 10, .hour = 12});
    double elapsed_ = 0;
};

} // namespace quillomo
