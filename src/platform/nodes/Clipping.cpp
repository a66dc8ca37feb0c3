#include "platform/nodes/Clipping.h"

#include "platform/graphics/Renderer.h"

namespace quillomo {

void RectClip::drawWithChildren(Renderer& renderer, const DrawState& state) const {
    renderer.clipToRect(state.transform.apply(region_), [&] { Node::drawWithChildren(renderer, state); });
}

bool RectClip::admitsTouch(Vec2 world) const {
    return region_.contains(toLocal(world));
}

StencilClip::StencilClip(float alphaThreshold, bool inverted)
    : alphaThreshold_(alphaThreshold), inverted_(inverted) {
    // Under a hidden holder the stencil lives like any child, but is drawn only when asked.
    add().setVisible(false).addChild(stencil_);
}

void StencilClip::drawWithChildren(Renderer& renderer, const DrawState& state) const {
    renderer.clipToStencil(
        [&] {
            stencil_->render(renderer, {state.transform, WHITE});
        },
        alphaThreshold_, inverted_, [&] { Node::drawWithChildren(renderer, state); });
}

} // namespace quillomo
