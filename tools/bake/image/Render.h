#pragma once

#include "bake/drawing/Drawing.h"
#include "bake/image/Image.h"

namespace quillomo {

/// Draws the drawing's view box so that it fills `drawing.width` by `drawing.height` pixels.
[[nodiscard]] Image render(const Drawing& drawing);

/// All that `render` depends on, for the cache.
[[nodiscard]] std::string recipeOf(const Drawing& drawing);

} // namespace quillomo
