#pragma once

#include "platform/Geometry.h"

#include <array>

namespace quillomo {

/// A corner of a shape that the renderer draws, in its coordinates.
struct Vertex {
    Vec2 position{0, 0};
    Color color;
    /// In pixels of the texture.
    Vec2 source{0, 0};
};

/// The corners in order round the shape.
using Quad = std::array<Vertex, 4>;

} // namespace quillomo
