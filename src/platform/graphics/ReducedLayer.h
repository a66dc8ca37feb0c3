#pragma once

#include "platform/Geometry.h"

#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace quillomo {

/// A texture that pictures are drawn into at a fraction of the output's resolution, with premultiplied
/// colours, and which is then laid over the output.
class ReducedLayer {
public:
    /// The texture to draw into, which holds the output that many times smaller; null if the backend cannot
    /// make one.
    [[nodiscard]] SDL_Texture* target(SDL_Renderer* backend, Size output, int reduction);
    /// Lays the part of the texture that holds `drawn`, in its own pixels, over the output, `reduction` times
    /// as large.
    void layOver(SDL_Renderer* backend, const Rect& drawn, int reduction) const;

private:
    std::shared_ptr<SDL_Texture> texture_;
};

} // namespace quillomo
