#pragma once

#include "platform/graphics/ChangedAreas.h"
#include "platform/graphics/Vertex.h"

namespace quillomo {

class Texture;

/// The whole pixels that a shape, four corners in pixels with its texture's pixels (of the file) at them,
/// sets whatever lay there, on SDL's software renderer and through OpenGL alike: those well inside an
/// upright, unflipped rectangle of colour alpha 255, blended normally, over texture pixels all opaque, and
/// inside the clip. Empty for any other shape, and for one too small to be worth asking about.
[[nodiscard]] PixelArea opaqueCoverOf(const Quad& pixels, Texture* texture, const Rect& clip);

} // namespace quillomo
