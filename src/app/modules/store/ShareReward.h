#pragma once

#include "app/data/RewardList.h"

#include <functional>

namespace quillomo {

struct Services;

/// Shares the game, which earns diamonds once a day, and tells the player what came of it. `onRewarded` is
/// called even when the screen has gone.
void shareForReward(Services& services, std::function<void(Reward)> onRewarded);

} // namespace quillomo
