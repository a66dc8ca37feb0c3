/*
 * Answers the hub's questions about rewards, pets and the sign-in by asking the modules and the
 * save anew at each call. Nothing is kept here, so a caller that needs fresh badges simply asks
 * again.
 */
#include "app/scenes/map/hub/HubFacts.h"

#include "app/data/DAO.h"
#include "app/modules/OnlineParams.h"
#include "app/modules/PetUtils.h"
#include "app/modules/Services.h"
#include "app/modules/liveops/DailySignIn.h"
#include "app/modules/store/StarRewards.h"
#include "app/modules/tasks/TaskManage.h"
#include "app/modules/tasks/TaskManageEx.h"
#include "base/WallClock.h"

namespace quillomo::hubFacts {

int claimableAchievements(Services& services) {
    return services.achievements.getAchievementIsReceiveCount();
}

int claimableDailyTasks(Services& services) {
    return services.tasks.daily().mrTaskSuccessNum();
}

int claimableSevenDayTasks(Services& services) {
    return services.achievements.getDayAchievementIsReceiveCount();
}

int claimableStarRewards(Services& services) {
    return StarRewards(services).getRewardNum();
}

bool isStarRewardLeft(Services& services) {
    return StarRewards(services).nextTier() != nullptr;
}

bool ownsPet(Services& services) {
    return services.pets.getPetCount() > 0;
}

bool isSignInDue(Services& services, MapKind kind) {
    EpochSeconds now = services.clock.now();
    // On the older map a time saved under this key wins, and the online module is asked only when
    // the save holds none. The other kind of map goes by the clock in the services.
    if (kind == MapKind::Older) {
        const auto saved = services.dao.load<EpochSeconds>("serverTime");
        now = saved ? *saved : services.online.getServerTime();
    }
    return DailySignIn(services).isOpenAt(now);
}

} // namespace quillomo::hubFacts
