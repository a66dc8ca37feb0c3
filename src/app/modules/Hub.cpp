/*
 * Passes each request on to the level map last given to setMap, looking that map up afresh on
 * every call.
 */
#include "app/modules/Hub.h"

#include "platform/scene/Node.h"

namespace quillomo {

void Hub::setMap(Node& map) {
    map_ = map;
}

void Hub::setButtonState(const std::vector<HubButtonState>& states) const {
    if (HubScreen* map = screen())
        map->setButtonState(states);
}

void Hub::updateTaskCoin() const {
    if (HubScreen* map = screen())
        map->updateTaskCoin();
}

void Hub::resumeAfterTaskView() const {
    if (HubScreen* map = screen())
        map->resumeAfterTaskView();
}

void Hub::UnlockLimitGuide() const {
    if (HubScreen* map = screen())
        map->UnlockLimitGuide();
}

// The cast gives null for a null node, so the callers' one test covers that too.
HubScreen* Hub::screen() const {
    return dynamic_cast<HubScreen*>(map_.get());
}

} // namespace quillomo
