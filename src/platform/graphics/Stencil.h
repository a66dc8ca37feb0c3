#pragma once

#include "platform/graphics/Renderer.h"

#include <vector>

namespace quillomo {

/// The shapes of a clip, in pixels of the output. SDL's renderers have no stencil buffer, so which pixels
/// they cover is worked out here.
class Stencil {
public:
    /// The shape must be a parallelogram; without a texture it is opaque.
    void add(Texture* texture, const Renderer::Quad& quad) { shapes_.push_back({texture, quad}); }

    [[nodiscard]] Rect bounds() const;

    /// Sets to `alpha` the opacity of each pixel of `image`, which stands for the output's `area`, at which a
    /// shape is more opaque than the threshold.
    void mark(Image& image, const Rect& area, float threshold, int alpha) const;

private:
    struct Shape {
        Texture* texture;
        Renderer::Quad quad;
    };

    std::vector<Shape> shapes_;
};

[[nodiscard]] Rect boundsOf(const Renderer::Quad& quad);
/// The area inside a quad that does not cross itself.
[[nodiscard]] float areaOf(const Renderer::Quad& quad);

} // namespace quillomo
