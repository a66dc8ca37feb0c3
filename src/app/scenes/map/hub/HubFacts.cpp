#include "app/scenes/map/hub/HubFacts.h"

#include "app/modules/PetUtils.h"
#include "app/modules/Services.h"

namespace quillomo::hubFacts {

// WIRE(map): the services of tasks, store, pets and liveops
int claimableAchievements(Services&) {
    return 0;
}
int claimableDailyTasks(Services&) {
    return 0;
}
int claimableSevenDayTasks(Services&) {
    return 0;
}
int claimableStarRewards(Services&) {
    return 0;
}
bool isStarRewardLeft(Services&) {
    return true;
}
bool ownsPet(Services& services) {
    return services.pets.getPetCount() > 0;
}
bool isSignInDue(Services&, MapKind) {
    return true;
}

} // namespace quillomo::hubFacts
