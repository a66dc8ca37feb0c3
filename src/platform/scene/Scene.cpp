#include "platform/scene/Scene.h"

#include "platform/graphics/Renderer.h"
#include "platform/scene/Director.h"

#include <algorithm>

namespace quillomo {

Scene::Scene(Director& director) {
    director.layoutWidth_ = director.availableWidth_;
    setSize(director.visibleSize());
    setDirector(&director);
}

void Scene::coverOutside(const Rect& open, int depth) {
    cover_ = Cover{open, depth};
}

void Scene::drawWithChildren(Renderer& renderer, const DrawState& state) const {
    if (!cover_) {
        Node::drawWithChildren(renderer, state);
        return;
    }
    const DrawState forChildren = passedOn(state);
    const auto& all = children();
    const auto covered = std::find_if(all.begin(), all.end(),
                                      [this](const auto& child) { return child->depth() >= cover_->depth; });
    renderer.clipToRect(state.transform.apply(cover_->open), [&] {
        auto child = all.begin();
        for (; child != covered && (*child)->depth() < 0; ++child)
            (*child)->render(renderer, forChildren);
        if (state.color.a > 0)
            draw(renderer, state);
        for (; child != covered; ++child)
            (*child)->render(renderer, forChildren);
    });
    for (auto child = covered; child != all.end(); ++child)
        (*child)->render(renderer, forChildren);
}

} // namespace quillomo
