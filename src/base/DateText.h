#pragma once

#include "base/WallClock.h"

#include <fmt/core.h>

#include <string>

namespace quillomo {

/// The local date as "YYYYMMDD". Such texts compare as their dates do.
[[nodiscard]] inline std::string dateText(EpochSeconds time) {
    const DateTime date = localDateTime(time);
    return fmt::format("{:04}{:02}{:02}", date.year, date.month, date.day);
}

} // namespace quillomo
