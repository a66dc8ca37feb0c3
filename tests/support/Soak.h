#pragma once

#include "platform/scene/Task.h"
#include "support/ChaosPlayer.h"

#include <cstdint>
#include <functional>

namespace quillomo {

/// Starts the game afresh and lets a `ChaosPlayer` play a level made up from the seed: a random field with
/// every kind of object, a random goal and limit or the extreme mode, a random pet, and a few of each item.
/// The same seed gives the same game. `watch`, if given, sets a task going on the game before play starts.
[[nodiscard]] ChaosReport playSoakGame(std::uint32_t seed,
                                       const std::function<TaskHandle(AppHarness&, GameScene&)>& watch = {});

} // namespace quillomo
