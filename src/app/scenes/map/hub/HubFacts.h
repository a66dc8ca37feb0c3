#pragma once

#include "app/modules/MapProgress.h"

namespace quillomo {
struct Services;
}

/// What the hub's badges and looks are made from.
namespace quillomo::hubFacts {

[[nodiscard]] int claimableAchievements(Services& services);
[[nodiscard]] int claimableDailyTasks(Services& services);
[[nodiscard]] int claimableSevenDayTasks(Services& services);
[[nodiscard]] int claimableStarRewards(Services& services);
[[nodiscard]] bool isStarRewardLeft(Services& services);
[[nodiscard]] bool ownsPet(Services& services);
/// The older map takes today's date from the server's time.
[[nodiscard]] bool isSignInDue(Services& services, MapKind kind);

} // namespace quillomo::hubFacts
