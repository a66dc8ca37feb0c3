#pragma once

#include "playtest/Game.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillomo {

constexpr std::string_view PLAYTEST_USAGE = R"(Usage: playtest [OPTION...]

Plays levels of the real game without a window, and prints a line of CSV for each.

  --levels A-B   the levels (1-120); also one number, "extreme", or several of these with commas
  --seeds N      the games of each level, with the seeds 1 to N (50); A-B takes those seeds
  --player NAME  careful, random or chaos (careful)
  --jobs N       the processes that play side by side (one for each core)
  --each         print a line for each game instead

The exit status is 1 when a game stalls or logs an error.
)";

/// What the command line asks for.
struct PlaytestRequest {
    /// By level, and then by seed.
    std::vector<GameSetup> games;
    int jobs = 1;
    bool each = false;

    /// Throws `std::invalid_argument`.
    [[nodiscard]] static PlaytestRequest parse(std::span<const std::string> arguments);
};

/// The arguments that play this game alone.
[[nodiscard]] std::string argumentsFor(const GameSetup& game);

/// A level as the command line and the CSV write it.
[[nodiscard]] std::string levelName(int level);

} // namespace quillomo
