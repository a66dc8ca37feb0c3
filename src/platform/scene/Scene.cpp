/*
 * Draws a scene in two passes over the same tree. `countStill` finds how many of the first
 * pictures are unchanged; the first pass draws those into a kept picture, and the second draws the
 * rest over it. The passes steer the nodes through the shared `drawPass_`, and what the second one
 * records is the basis for the next frame's count.
 */
#include "platform/scene/Scene.h"

#include "platform/graphics/Renderer.h"
#include "platform/scene/Director.h"

#include <limits>

namespace quillomo {

Scene::Scene(Director& director) {
    director.layoutWidth_ = director.availableWidth_;
    setSize(director.visibleSize());
    setDirector(&director);
}

void Scene::coverOutside(const Rect& open, int depth) {
    cover_ = Cover{open, depth};
    markChanged();
}

void Scene::drawWithChildren(Renderer& renderer, const DrawState& state) const {
    if (drawPass_) { // A scene inside another is drawn as any node.
        drawCovered(renderer, state);
        return;
    }
    std::size_t cut = 0;
    std::uint64_t signature = 0;
    // The result does not matter here: `cut` holds the pictures before the first change either
    // way.
    countStill(cut, signature);
    DrawPass stillPart{.stillPart = true, .cut = cut};
    DrawPass rest{.stillPart = false, .cut = cut};
    // Whatever happens, nodes are drawn whole again after this.
    struct PassesEnd {
        PassesEnd() = default;
        PassesEnd(const PassesEnd&) = delete;
        PassesEnd& operator=(const PassesEnd&) = delete;
        ~PassesEnd() { drawPass_ = nullptr; }
    } const passesEnd{};
    if (cut > 0) {
        drawPass_ = &stillPart;
        renderer.drawStill(still_, signedWith(signature, cut), [&] { drawCovered(renderer, state); });
    }
    drawPass_ = &rest;
    drewItself_ = false;
    drawCovered(renderer, state);
    // `render` was entered without a pass and recorded nothing for the scene, so that is done
    // here.
    drawnPictures_ = rest.met;
    drawnRevision_ = revision();
    drawnOwnRevision_ = ownRevision_;
    noteDrawnInParts();
}

void Scene::drawCovered(Renderer& renderer, const DrawState& state) const {
    // Moved, the scene would show what lies past the ends of its covering pictures.
    if (!cover_ || position() != Vec2(0, 0)) {
        Node::drawWithChildren(renderer, state);
        return;
    }
    renderer.clipToRect(state.transform.apply(cover_->open),
                        [&] { drawDepths(renderer, state, std::numeric_limits<int>::min(), cover_->depth); });
    // The cover's depth splits the children into two ranges, of which only the lower is clipped.
    drawDepths(renderer, state, cover_->depth, std::numeric_limits<int>::max());
}

} // namespace quillomo
