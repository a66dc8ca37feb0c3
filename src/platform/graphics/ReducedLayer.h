#pragma once

#include "platform/Geometry.h"

#include <array>
#include <memory>
#include <optional>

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

    /// The texture to draw a new layer into, from its first strip; null if the backend cannot make one.
    [[nodiscard]] SDL_Texture* begin(SDL_Renderer* backend, Size output, int reduction);
    /// Takes note of a shape drawn into the strip, which covers `area` of the pixels `shown`, in the
    /// texture's pixels.
    void add(const Rect& shown, float area);
    /// Moves on to the next strip if this one holds its share of what the last layer covered, and says how
    /// far to the right of this one it lies, in the texture's pixels.
    [[nodiscard]] std::optional<float> nextStrip();
    /// Lays what the strips hold over the output, `reduction` times as large, in their order, and says how
    /// many draw calls that took.
    int layOver(SDL_Renderer* backend, int reduction) const;

private:
    std::shared_ptr<SDL_Texture> texture_;
    /// How far each strip lies to the right of the one before: a little more than its width.
    float stripWidth_ = 0;
    /// What each strip holds, in the texture's pixels.
    std::array<Rect, STRIPS> drawn_;
    int strip_ = 0;
    /// Of the strip drawn into, how much it covers and how much it may.
    float stripCover_ = 0;
    float stripShare_ = 0;
    /// What the last layer covered, or what this one has covered so far.
    float cover_ = 0;
};

} // namespace quillomo
