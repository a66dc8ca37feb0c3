#pragma once

#include "platform/scene/Node.h"

namespace quillomo {

/// A filled rectangle, anchored at its lower left corner. The colour's alpha becomes the node's opacity.
/// Like any node, it takes touches only when it is given a handler.
class ColorLayer : public Node {
public:
    ColorLayer(Color color, Size size);

protected:
    void draw(Renderer& renderer, const DrawState& state) const override;
};

/// A rectangle that shades from one colour at its top to another at its bottom.
class GradientLayer : public Node {
public:
    GradientLayer(Color top, Color bottom, Size size);

protected:
    void draw(Renderer& renderer, const DrawState& state) const override;

private:
    Color top_;
    Color bottom_;
};

} // namespace quillomo
