/*
 * Converts between epoch seconds and local date and time through the C library, and reads the
 * system clock.
 */
#include "base/WallClock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace quillomo {
namespace {

constexpr int TM_FIRST_YEAR = 1900;

} // namespace

DateTime localDateTime(EpochSeconds time) {
    const std::time_t value = time;
    std::tm parts{};
    // A time that cannot be converted yields the defaults of DateTime, the start of 1970.
    if (localtime_r(&value, &parts) == nullptr)
        return {};
    return {parts.tm_year + TM_FIRST_YEAR,
            parts.tm_mon + 1,
            parts.tm_mday,
            parts.tm_hour,
            parts.tm_min,
            parts.tm_sec};
}

EpochSeconds epochSeconds(const DateTime& local) {
    std::tm parts{};
    parts.tm_year = local.year - TM_FIRST_YEAR;
    parts.tm_mon = local.month - 1;
    parts.tm_mday = local.day;
    parts.tm_hour = local.hour;
    parts.tm_min = local.min;
    parts.tm_sec = local.sec;
    // Lets mktime find out whether daylight saving time applies; a fixed 0 would put summer times
    // an hour off wherever it does.
    parts.tm_isdst = -1;
    return std::mktime(&parts);
}

EpochSeconds WallClock::now() const {
    // A bare cast would turn -0.5 into 0, while floor gives -1.
    return static_cast<EpochSeconds>(std::floor(preciseNow()));
}

double SystemClock::preciseNow() const {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

} // namespace quillomo
