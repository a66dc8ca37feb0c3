/*
 * Draws rectangles of a node's size, in one colour or shaded from top to bottom, through the
 * renderer.
 */
#include "platform/nodes/ColorLayer.h"

#include "platform/graphics/Renderer.h"

namespace quillomo {

ColorLayer::ColorLayer(Color color, Size size) {
    setColor(color).setOpacity(color.a).setSize(size);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) const {
    renderer.fillRect(Rect(size()), state.transform, state.color);
}

GradientLayer::GradientLayer(Color top, Color bottom, Size size) : top_(top), bottom_(bottom) {
    setSize(size);
}

void GradientLayer::draw(Renderer& renderer, const DrawState& state) const {
    // Takes fractions of the size with y upward, so (0, 1) is the upper left corner. Multiplying
    // by the state's colour applies the tint and opacity to both ends of the shading.
    const auto corner = [&](float x, float y, Color color) {
        return Renderer::Vertex{state.transform.apply(size().at(x, y)), color * state.color};
    };
    renderer.drawQuad(nullptr,
                      {corner(0, 1, top_), corner(1, 1, top_), corner(1, 0, bottom_), corner(0, 0, bottom_)});
}

} // namespace quillomo
