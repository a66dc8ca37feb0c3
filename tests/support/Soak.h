#pragma once

#include "support/ChaosPlayer.h"

#include <cstdint>

namespace quillomo {

/// Starts the game afresh and lets a `ChaosPlayer` play a level made up from the seed: a random field with
/// every kind of object, a random goal and limit or the extreme mode, a random pet, and a few of each item.
/// The same seed gives the same game.
[[nodiscard]] ChaosReport playSoakGame(std::uint32_t seed);

} // namespace quillomo
