#pragma once

#include "platform/graphics/SoftwareBlitting.h"
#include "platform/graphics/TexturePixelCache.h"
#include "platform/graphics/Vertex.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace quillomo::blitting {

/// Whether the output's bytes hold blue, green and red, for which SDL blits a picture from a texture with the
/// arithmetic of `blendInto`, or if it is blended, neither tinted nor faded, with that of `blendPlainly`.
bool blendsPlainly(const SDL_PixelFormat& output);

/// Where linear scaling takes a pixel from, along a row or a column: two texels, and the share of the second
/// in 128ths.
struct Sample {
    int first = 0;
    int second = 0;
    int weight = 0;
};

/// SDL's linear scaling of so many texels to so many pixels, in fixed point of 16 bits: where the first
/// pixel's middle falls, how far apart pixels fall, and how many pixels at either end only repeat the
/// texel there.
struct Scaling {
    int start = 0;
    int step = 0;
    int before = 0;
    int after = 0;
    int texels = 0;
    int pixels = 0;

    [[nodiscard]] Sample at(int pixel) const {
        if (pixel < before)
            return {0, 0, 0};
        if (pixel > pixels - 1 - after)
            return {texels - 1, texels - 1, 0};
        const int sum = start + pixel * step;
        const auto index = static_cast<int>(static_cast<std::uint32_t>(sum) >> 16);
        const auto weight = static_cast<int>(static_cast<std::uint32_t>(sum >> 9) & 127);
        return {index, index + 1, weight};
    }
};

/// A picture that SDL's software backend scales linearly into a picture of its own, and then blits,
/// modulated, into the output.
struct Stretch {
    SDL_Rect area{};
    SDL_Rect source{};
    /// For each column of the area, the texels of the texture that it mixes.
    std::vector<Sample> columns;
    /// The scaling of rows, and the row of it that the area's first one is.
    Scaling rows;
    int firstRow = 0;
    Color modulation;
    bool modulatesColor = false;
    bool modulatesAlpha = false;
    /// Blended, neither tinted nor faded, as `blendPlainly` does.
    bool plain = false;
};

/// Sets up the upright copy of the shape, four corners, as SDL's software backend makes it, clipped to
/// `clip`; false if it draws nothing. A picture scaled inside the output that `wholeClip`, if given, holds
/// is scaled whole and then clipped, as it is from a picture scaled ahead: so a part of it shows what it
/// shows drawn whole in that clip, where SDL would scale it from where `clip` starts.
bool setUp(Stretch& stretch, const Vertex* quad, const TexturePixels& texture, const SDL_Surface& surface,
           const SDL_Rect& clip, int mode, const SDL_Rect* wholeClip = nullptr);

/// Fills the stretched picture's pixels in the rows from `top` to before `bottom`. Lines of texels are mixed
/// first, then the two mixtures, without rounding in between, as SDL's scaling does with SSE2.
template <Order ORDER>
void fill(const Stretch& stretch, const TexturePixels& texture, SDL_Surface& surface, const Layout& layout,
          bool adds, int top, int bottom);

} // namespace quillomo::blitting
