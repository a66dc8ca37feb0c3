#pragma once

namespace quillomo {

class AppHarness;

struct CareerReport {
    /// Levels started, won or lost.
    int games = 0;
    /// Restarts: for want of stamina, or for the night.
    int breaks = 0;
    double days = 0;
};

/// Lets a `GuideFollower` play from the title until it has passed the last level and then finished an
/// extreme game. It sleeps after every tenth level. Throws when the way does not go on.
[[nodiscard]] CareerReport playCareer(AppHarness& app);

} // namespace quillomo
