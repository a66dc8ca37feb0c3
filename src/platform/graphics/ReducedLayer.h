#pragma once

#include "platform/Geometry.h"

#include <SDL_blendmode.h>

#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace quillomo {

/// Blends colours that are multiplied by their alpha. A shape with no alpha then adds its colour.
[[nodiscard]] SDL_BlendMode premultipliedBlend();

/// A texture that pictures are drawn into at a fraction of the output's resolution, with premultiplied
/// colours, and which is then laid over the output.
class ReducedLayer {
public:
    /// The texture to draw into, which holds the output at half size; null if the backend cannot make one.
    [[nodiscard]] SDL_Texture* target(SDL_Renderer* backend, Size output);
    /// Lays the part of the texture that holds `drawn`, in its own pixels, over the output, `reduction` times
    /// as large.
    void layOver(SDL_Renderer* backend, const Rect& drawn, int reduction) const;

private:
    std::shared_ptr<SDL_Texture> texture_;
};

} // namespace quillomo
