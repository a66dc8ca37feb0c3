#pragma once

// What the software blitter's triangles and stretched pictures share: the rectangle they are clipped by, the
// surface's layout and the blending of a texel into a pixel, as SDL's blitters do it.

#include <SDL.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/graphics/Vertex.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace quillomo::blitting {

/// A rectangle of pixels, as SDL's are intersected.
struct Area {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    [[nodiscard]] bool isEmpty() const { return w <= 0 || h <= 0; }
    [[nodiscard]] Area intersection(const Area& other) const {
        if (isEmpty() || other.isEmpty())
            return {x, y, 0, 0};
        const int left = std::max(x, other.x);
        const int top = std::max(y, other.y);
        return {left, top, std::min(x + w, other.x + other.w) - left,
                std::min(y + h, other.y + other.h) - top};
    }
};

/// The surface's way of holding colours.
struct Layout {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    bool hasAlpha = false;
    /// The bits that a blit leaves clear: those of no channel, if it has no alpha.
    std::uint32_t noColor = 0;
};

/// A colour channel times another, as SDL modulates and blends them.
inline std::uint32_t times(std::uint32_t one, std::uint32_t other) {
    return one * other / 255;
}

/// Blends a texel, modulated if asked, into a pixel, as SDL's blitters do.
[[gnu::always_inline]] inline void blendInto(std::uint32_t& pixel, std::array<std::uint32_t, 4> texel,
                                             const Color& modulation, bool modulatesColor,
                                             bool modulatesAlpha, bool adds, const Layout& layout) {
    auto [red, green, blue, alpha] = texel;
    if (modulatesAlpha)
        alpha = times(alpha, modulation.a);
    // What is clear leaves the pixel as it was, but for bits that hold no colour, which SDL clears.
    if (alpha == 0 && (pixel & layout.noColor) == 0)
        return;
    if (modulatesColor) {
        red = times(red, modulation.r);
        green = times(green, modulation.g);
        blue = times(blue, modulation.b);
    }
    if (alpha < 255) {
        red = times(red, alpha);
        green = times(green, alpha);
        blue = times(blue, alpha);
    }
    const std::uint32_t was = pixel;
    std::uint32_t outRed = (was >> layout.red) & 0xFF;
    std::uint32_t outGreen = (was >> layout.green) & 0xFF;
    std::uint32_t outBlue = (was >> layout.blue) & 0xFF;
    std::uint32_t outAlpha = layout.hasAlpha ? (was >> layout.alpha) & 0xFF : 255;
    if (adds) {
        outRed = std::min<std::uint32_t>(red + outRed, 255);
        outGreen = std::min<std::uint32_t>(green + outGreen, 255);
        outBlue = std::min<std::uint32_t>(blue + outBlue, 255);
    } else {
        outRed = red + times(255 - alpha, outRed);
        outGreen = green + times(255 - alpha, outGreen);
        outBlue = blue + times(255 - alpha, outBlue);
        outAlpha = alpha + times(255 - alpha, outAlpha);
    }
    pixel = outRed << layout.red | outGreen << layout.green | outBlue << layout.blue |
            (layout.hasAlpha ? outAlpha << layout.alpha : 0);
}

#if defined(__SSE2__)
/// x / 255 for x up to 255 times 255, in each lane.
[[gnu::always_inline]] inline __m128i dividedBy255(__m128i value) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(value, _mm_set1_epi16(1)), _mm_srli_epi16(value, 8)),
                          8);
}

/// The same blending as `blendInto`, with the channels of a texel, red to alpha, in the lanes of 16 bits of a
/// register, for a surface whose bytes hold red to alpha, or if `SWAPPED`, blue, green, red and alpha.
/// If not `MODULATED`, the modulation is 255 in every lane, which keeps each channel as it is.
template <bool SWAPPED, bool MODULATED = true>
[[gnu::always_inline]] inline void blendLanes(std::uint32_t& pixel, __m128i texel, __m128i modulation,
                                              bool adds, const Layout& layout) {
    const __m128i zero = _mm_setzero_si128();
    // A channel that is not modulated is modulated by 255, which keeps it.
    __m128i source = texel;
    if constexpr (MODULATED)
        source = dividedBy255(_mm_mullo_epi16(texel, modulation));
    if (_mm_extract_epi16(source, 3) == 0 && (pixel & layout.noColor) == 0)
        return;
    const __m128i alphas = _mm_shufflelo_epi16(source, _MM_SHUFFLE(3, 3, 3, 3));
    source = dividedBy255(_mm_mullo_epi16(source, _mm_insert_epi16(alphas, 255, 3)));
    __m128i target = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(pixel)), zero);
    if constexpr (SWAPPED)
        target = _mm_shufflelo_epi16(target, _MM_SHUFFLE(3, 0, 1, 2));
    if (!layout.hasAlpha)
        target = _mm_insert_epi16(target, 255, 3);
    __m128i blended{};
    if (adds) {
        blended = _mm_min_epi16(_mm_add_epi16(source, target), _mm_set1_epi16(255));
        blended = _mm_insert_epi16(blended, _mm_extract_epi16(target, 3), 3);
    } else {
        blended = _mm_add_epi16(
            source, dividedBy255(_mm_mullo_epi16(target, _mm_sub_epi16(_mm_set1_epi16(255), alphas))));
    }
    if constexpr (SWAPPED)
        blended = _mm_shufflelo_epi16(blended, _MM_SHUFFLE(3, 0, 1, 2));
    pixel = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(blended, zero))) & ~layout.noColor;
}

[[gnu::always_inline]] inline __m128i lanesOf(const std::uint8_t* texel) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, texel, 4);
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(bits)), _mm_setzero_si128());
}

[[gnu::always_inline]] inline __m128i lanesOf(const Color& color, bool modulatesColor, bool modulatesAlpha) {
    const auto channel = [](std::uint8_t value, bool modulates) {
        return static_cast<short>(modulates ? value : 255);
    };
    return _mm_setr_epi16(channel(color.r, modulatesColor), channel(color.g, modulatesColor),
                          channel(color.b, modulatesColor), channel(color.a, modulatesAlpha), 0, 0, 0, 0);
}
#endif

/// How a texel is blended into a pixel: by `blendInto`, or with SSE2 for the usual orders of bytes.
enum class Order { Any, Rgba, Bgra };

template <Order ORDER>
[[gnu::always_inline]] inline void blendTexel(std::uint32_t& pixel, const std::uint8_t* texel,
                                              const Color& modulation, bool modulatesColor,
                                              bool modulatesAlpha, bool adds, const Layout& layout) {
#if defined(__SSE2__)
    if constexpr (ORDER != Order::Any) {
        blendLanes<ORDER == Order::Bgra>(pixel, lanesOf(texel),
                                         lanesOf(modulation, modulatesColor, modulatesAlpha), adds, layout);
        return;
    }
#endif
    blendInto(pixel, {texel[0], texel[1], texel[2], texel[3]}, modulation, modulatesColor, modulatesAlpha,
              adds, layout);
}

/// The rows of an area from `top` to before `bottom`, the first and the one after the last.
struct Rows {
    int first = 0;
    int end = 0;
};

template <typename Rectangle>
[[nodiscard]] Rows rowsWithin(const Rectangle& area, int top, int bottom) {
    return {std::max(top, area.y), std::min(bottom, area.y + area.h)};
}

/// The pixels of the surface's row from column `x` on.
[[nodiscard]] inline std::uint32_t* pixelsAt(SDL_Surface& surface, int row, int x) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) +
                                            static_cast<std::ptrdiff_t>(row) * surface.pitch) +
           x;
}

} // namespace quillomo::blitting
