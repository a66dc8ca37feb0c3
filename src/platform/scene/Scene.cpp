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
    // Moved, the scene would show what lies past the ends of its covering pictures.
    if (!cover_ || position() != Vec2(0, 0)) {
        Node::drawWithChildren(renderer, state);
        return;
    }
    renderer.clipToRect(state.transform.apply(cover_->open),
                        [&] { drawDepths(renderer, state, std::numeric_limits<int>::min(), cover_->depth); });
    drawDepths(renderer, state, cover_->depth, std::numeric_limits<int>::max());
}

} // namespace quillomo
