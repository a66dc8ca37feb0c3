#pragma once

#include "platform/graphics/Image.h"

#include <memory>

struct SDL_Rect;
struct SDL_Surface;

namespace quillomo {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

[[nodiscard]] SDL_Rect toSdl(const Rect& rect);

/// A surface over the image's own pixels, which must outlive it.
[[nodiscard]] Surface surfaceOver(const Image& image);

/// Copies a surface's pixels and frees it; a null one gives nothing.
[[nodiscard]] std::optional<Image> takeSurface(SDL_Surface* surface);

} // namespace quillomo
