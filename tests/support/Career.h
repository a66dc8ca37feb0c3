#pragma once

#include <set>

namespace quillomo {

class AppHarness;

struct CareerReport {
    /// Levels started, won or lost.
    int games = 0;
    /// Restarts: for want of stamina, or for the night.
    int breaks = 0;
    double days = 0;
    /// The sound ids asked for that have no row, which the game does not log.
    std::set<int> soundsWithoutRow;
};

/// Lets a `GuideFollower` play from the title until it has passed the last level and then finished an
/// extreme game. It sleeps after every tenth level. Throws when the way does not go on.
[[nodiscard]] CareerReport playCareer(AppHarness& app);

} // namespace quillomo
