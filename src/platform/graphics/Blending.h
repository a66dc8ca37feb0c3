#pragma once

#include <SDL_blendmode.h>

namespace quillomo {

/// Blends colours that are multiplied by their alpha. A shape with no alpha then adds its colour.
[[nodiscard]] SDL_BlendMode premultipliedBlend();

} // namespace quillomo
