#pragma once

#include "platform/Geometry.h"

#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace quillomo {

/// A texture that pictures are drawn into at a fraction of the output's resolution, with premultiplied
/// colours, and which is then laid over the output. It holds the output in strips side by side, each the
/// whole output that many times smaller. Pictures that pile up on one spot are shared among them, so that a
/// software rasteriser, which draws each block of pixels on one thread, draws the pile on several; the
/// strips are then laid over in their order.
class ReducedLayer {
public:
    static constexpr int STRIPS = 2;

    /// The texture to draw into; null if the backend cannot make one.
    [[nodiscard]] SDL_Texture* target(SDL_Renderer* backend, Size output, int reduction);
    /// How far each strip lies to the right of the one before, in the texture's pixels: a little more than
    /// its width.
    [[nodiscard]] float stripWidth() const { return stripWidth_; }
    /// Lays the part of the texture that holds `drawn`, in its own pixels, over the output, `reduction` times
    /// as large, where its strip lies.
    void layOver(SDL_Renderer* backend, const Rect& drawn, int strip, int reduction) const;

private:
    std::shared_ptr<SDL_Texture> texture_;
    float stripWidth_ = 0;
};

} // namespace quillomo
