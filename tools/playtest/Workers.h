#pragma once

#include "playtest/Game.h"

#include <functional>
#include <vector>

namespace quillomo {

/// Calls `play` for each of the games, in so many processes side by side, and answers the outcomes in the
/// order of the games. A game that takes its process down is a stall, and the others are still played.
[[nodiscard]] std::vector<GameOutcome>
playInWorkers(const std::vector<GameSetup>& games, int workers,
              const std::function<GameOutcome(const GameSetup&)>& play);

} // namespace quillomo
