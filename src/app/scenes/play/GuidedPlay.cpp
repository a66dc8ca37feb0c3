/*
 * Finds the play for a guide's owner: the node itself, or a parent that accepts it, else null.
 */
#include "app/scenes/play/GuidedPlay.h"

#include "platform/scene/Node.h"

namespace quillomo {

GuidedPlay* GuidedPlay::of(Node& owner) {
    if (auto* play = dynamic_cast<GuidedPlay*>(&owner))
        return play;
    auto* play = dynamic_cast<GuidedPlay*>(owner.parent());
    return play != nullptr && play->holdsGuidesOf(owner) ? play : nullptr;
}

} // namespace quillomo
