#pragma once

#include "playtest/Game.h"

#include <span>
#include <string>

namespace quillomo {

/// CSV with a line for each level. The stars count the wins with exactly so many, and the median is that of
/// all games. `outcomes` are those of `games`, in which the games of one level follow each other.
[[nodiscard]] std::string csvOfLevels(std::span<const GameSetup> games,
                                      std::span<const GameOutcome> outcomes);

/// CSV with a line for each game.
[[nodiscard]] std::string csvOfGames(std::span<const GameSetup> games, std::span<const GameOutcome> outcomes);

} // namespace quillomo
