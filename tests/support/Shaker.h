#pragma once

#include <cstdint>
#include <string>

namespace quillomo {

struct ShakeReport {
    std::int64_t steps = 0;
    int launches = 1;
    /// The first thing that went wrong, with what was on the screen; empty if nothing did.
    std::string fault;
};

/// Starts the game at its title and maltreats it for at least so many steps: random touches, mostly on what
/// takes them, back keys, losses of focus, failing and late replies, jumps of the clock and restarts.
/// It is a fault when an error is logged, when a screen cannot be left, or when coins or diamonds fall below
/// zero or change without a cause.
///
/// The seeds 1 to 4 start from a new save, a middle one, a finished one and one in the tutorial, and so on in
/// turn. The same seed gives the same run.
[[nodiscard]] ShakeReport shakeApp(std::uint32_t seed, std::int64_t steps);

} // namespace quillomo
