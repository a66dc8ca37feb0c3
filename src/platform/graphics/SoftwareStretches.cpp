/*
 * Draws upright pictures as SDL's software backend scales and blends them, in two steps. setUp
 * clips the picture and works out which texels each column and row mixes; once it has returned
 * true, fill reads that plan without changing it and paints a range of rows, so one plan can serve
 * several ranges. Both steps share Scaling's fixed-point positions and weights in 128ths. The
 * vector and the plain loops in fill compute the same mixtures, so a change to the sums in one has
 * to be made in the other.
 */
#include "platform/graphics/SoftwareStretches.h"

#include "platform/graphics/UprightCopies.h"

#include <array>
#include <utility>

namespace quillomo::blitting {
namespace {

/// Blends a texel, red to alpha from its lowest byte up, into a pixel whose bytes hold blue, green, red and
/// alpha, as SDL blits a picture that is blended but neither tinted nor faded.
[[gnu::always_inline]] inline void blendPlainly(std::uint32_t& pixel, std::uint32_t texel) {
    const std::uint32_t alpha = texel >> 24;
    if (alpha == 0)
        return;
    // Red and blue are swapped, and blended side by side.
    std::uint32_t redBlue = texel & 0xFF00FF;
    redBlue = (redBlue >> 16) | (redBlue << 16);
    const std::uint32_t green = texel & 0xFF00;
    // The sums below would not quite reach an opaque texel's colour: 255 over 0 gives 255 * 255 >>
    // 8, which is 254.
    if (alpha == 255) {
        pixel = 0xFF000000 | green | redBlue;
        return;
    }
    std::uint32_t was = pixel;
    std::uint32_t wasAlpha = was >> 24;
    std::uint32_t wasRedBlue = was & 0xFF00FF;
    // When a channel falls, the difference wraps round below zero; the mask drops the bits that
    // spill out of each byte, and what is left is right. At alpha 128, 100 moves to 150 on its way
    // to 200.
    wasRedBlue = (wasRedBlue + ((redBlue - wasRedBlue) * alpha >> 8)) & 0xFF00FF;
    was &= 0xFF00;
    was = (was + ((green - was) * alpha >> 8)) & 0xFF00;
    // The exclusive or gives 255 - alpha. Shifting rounds down, so an opaque pixel under a texel
    // of alpha 128 comes to 128 + 126 = 254.
    wasAlpha = alpha + (wasAlpha * (alpha ^ 0xFF) >> 8);
    pixel = wasRedBlue | was | (wasAlpha << 24);
}

// Both counts must be above zero, and `texels` below 65536 so that the shift keeps all its bits.
// Four texels over eight pixels give a step of 0x8000 and a start of -16384, a quarter of a texel
// before the first. Pixel 0 then repeats texel 0, pixel 7 repeats texel 3, and pixel 1 mixes
// texels 0 and 1 with a weight of 32.
Scaling scalingOf(int texels, int pixels) {
    Scaling scaling{.texels = texels, .pixels = pixels};
    scaling.step =
        static_cast<int>((static_cast<std::uint32_t>(texels) << 16) / static_cast<std::uint32_t>(pixels));
    // The middle of the first pixel, rounded as SDL rounds it.
    const std::int64_t half = static_cast<std::int64_t>(scaling.step) * 0x8000;
    scaling.start = static_cast<int>((half + 0x8000) >> 16) - 0x8000;
    int sum = scaling.start;
    for (int pixel = 0; pixel < pixels; ++pixel) {
        // Counting the ends here lets `at` name a second texel without reading past the last one.
        // With a single texel the limit is -1, so every pixel falls in one of the two ends.
        if (sum < 0)
            ++scaling.before;
        else if (static_cast<int>(static_cast<std::uint32_t>(sum) >> 16) > texels - 2)
            ++scaling.after;
        sum += scaling.step;
    }
    return scaling;
}

} // namespace

// blendPlainly writes each channel to a fixed byte, so it suits only these masks. The top byte may
// be alpha or unused.
bool blendsPlainly(const SDL_PixelFormat& output) {
    return output.BytesPerPixel == 4 && output.Rmask == 0xFF0000 && output.Gmask == 0xFF00 &&
           output.Bmask == 0xFF && (output.Amask == 0 || output.Amask == 0xFF000000);
}

// Where this returns false, the columns and rows have not been set for this quad, so there is
// nothing to fill from.
bool setUp(Stretch& stretch, const Vertex* quad, const TexturePixels& texture, const SDL_Surface& surface,
           const SDL_Rect& clip, int mode, const SDL_Rect* wholeClip) {
    SDL_Rect source{};
    SDL_Rect target{};
    Copy copy = uprightCopyOf(quad, texture.width, texture.height, surface.w, surface.h, source, target);
    if (copy == Copy::None)
        return false;
    // The intersection equals the target only if the target lies wholly inside `wholeClip`. It is
    // then scaled from its own edge, so that `clip` chooses which pixels show but not how they are
    // mixed.
    if (SDL_Rect held{}; copy == Copy::Scaled && wholeClip != nullptr &&
                         SDL_IntersectRect(wholeClip, &target, &held) == SDL_TRUE &&
                         SDL_RectEquals(&held, &target))
        copy = Copy::ScaledAhead;
    if (copy == Copy::ScaledAhead) {
        // Scaled whole into a picture of the target's size, which is then blitted as it is.
        SDL_Rect inPicture{};
        if (!clipUnscaled({0, 0, target.w, target.h}, target, target.w, target.h, clip, inPicture,
                          stretch.area))
            return false;
        stretch.source = source;
        const Scaling columns = scalingOf(source.w, target.w);
        stretch.columns.resize(stretch.area.w);
        // The scaling covers the whole target, and the clipped part is looked up in it: if the
        // clip hides the first 30 pixels, column 0 takes the sample of pixel 30. Rows do the same
        // through `firstRow`.
        for (int column = 0; column < stretch.area.w; ++column)
            stretch.columns[column] = columns.at(inPicture.x + column);
        stretch.rows = scalingOf(source.h, target.h);
        stretch.firstRow = inPicture.y;
    } else {
        if (!(copy == Copy::Scaled ? clipScaled(source, target, texture.width, texture.height, clip,
                                                stretch.source, stretch.area)
                                   : clipUnscaled(source, target, texture.width, texture.height, clip,
                                                  stretch.source, stretch.area)))
            return false;
        // One that is not scaled is one scaled to its own size, texel for pixel.
        const Scaling columns = scalingOf(stretch.source.w, stretch.area.w);
        stretch.columns.resize(stretch.area.w);
        for (int column = 0; column < stretch.area.w; ++column)
            stretch.columns[column] = columns.at(column);
        stretch.rows = scalingOf(stretch.source.h, stretch.area.h);
    }
    // The first corner's colour stands for the whole picture. 255 leaves a channel as it is, so
    // the flags are set only where modulating changes something.
    stretch.modulation = quad[0].color;
    stretch.modulatesColor = quad[0].color.r != 255 || quad[0].color.g != 255 || quad[0].color.b != 255;
    stretch.modulatesAlpha = quad[0].color.a != 255;
    stretch.plain = !stretch.modulatesColor && !stretch.modulatesAlpha && mode == SDL_BLENDMODE_BLEND;
    return true;
}

template <Order ORDER>
void fill(const Stretch& stretch, const TexturePixels& texture, SDL_Surface& surface,
          const Layout& outputLayout, bool adds, int top, int bottom) {
    // A copy, which the pixels written cannot be taken to change, so that it is not read again for each.
    const Layout layout = outputLayout;
    const SDL_Rect& area = stretch.area;
    const Rows drawn = rowsWithin(area, top, bottom);
    const auto* const texels = reinterpret_cast<const std::uint8_t*>(texture.data);
#if defined(__SSE2__)
    const __m128i modulation = lanesOf(stretch.modulation, stretch.modulatesColor, stretch.modulatesAlpha);
#endif
    for (int row = drawn.first; row < drawn.end; ++row) {
        // Samples count from the start of the scaling, not of the surface, so the area's top is
        // taken off and `firstRow` added.
        const Sample down = stretch.rows.at(stretch.firstRow + row - area.y);
        // Texel indices are relative to the source rectangle, whose corner is added here. The
        // stride counts texels of four bytes, and the wider type keeps the product from
        // overflowing.
        const std::uint8_t* const upper =
            texels + 4 * (static_cast<std::ptrdiff_t>(stretch.source.y + down.first) * texture.stride +
                          stretch.source.x);
        const std::uint8_t* const lower =
            texels + 4 * (static_cast<std::ptrdiff_t>(stretch.source.y + down.second) * texture.stride +
                          stretch.source.x);
        const auto upperWeight = static_cast<std::uint32_t>(128 - down.weight);
        const auto lowerWeight = static_cast<std::uint32_t>(down.weight);
        std::uint32_t* const pixels = pixelsAt(surface, row, area.x);
#if defined(__SSE2__)
        // With `Order::Any` this branch is left out, and the loop at the end does the work, as it
        // does where SSE2 is not available.
        if constexpr (ORDER != Order::Any) {
            const __m128i upperWeights = _mm_set1_epi16(static_cast<short>(upperWeight));
            const __m128i lowerWeights = _mm_set1_epi16(static_cast<short>(lowerWeight));
            const auto blend = [&](std::uint32_t & pixel, __m128i texel) __attribute__((always_inline)) {
                if (stretch.plain) {
                    blendPlainly(pixel, static_cast<std::uint32_t>(
                                            _mm_cvtsi128_si32(_mm_packus_epi16(texel, _mm_setzero_si128()))));
                } else {
                    blendLanes<ORDER == Order::Bgra>(pixel, texel, modulation, adds, layout);
                }
            };
            // Where every texel mixed is clear, so is the mixture, and it leaves the pixel as it was, but
            // for bits that hold no colour, which blending other than plainly clears.
            const auto leavesAsIs = [&](std::uint32_t alphas, std::uint32_t pixel)
                __attribute__((always_inline)) {
                return alphas == 0 && (stretch.plain || (pixel & layout.noColor) == 0);
            };
            if (down.weight == 0) {
                // The lower line weighs nothing: each mixture is the upper one's texels times 128, which the
                // shift by 14 takes back; and a column that weighs nothing is its first texel.
                for (int column = 0; column < area.w; ++column) {
                    const Sample& across = stretch.columns[column];
                    // Byte 3 of a texel is its alpha, and joined by or they are zero only if both
                    // are. The lower line need not be looked at, as it weighs nothing here.
                    if (leavesAsIs(upper[4 * across.first + 3] | upper[4 * across.second + 3],
                                   pixels[column]))
                        continue;
                    if (across.weight == 0) {
                        blend(pixels[column], lanesOf(upper + 4 * across.first));
                        continue;
                    }
                    // Each pair of 16-bit lanes holds the left weight low and the right one high,
                    // matching the interleaved texels, so that the multiply-add gives left * (128
                    // - weight) + right * weight for each channel.
                    const __m128i weights = _mm_set1_epi32(across.weight << 16 | (128 - across.weight));
                    const __m128i mixed =
                        _mm_srli_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(lanesOf(upper + 4 * across.first),
                                                                         lanesOf(upper + 4 * across.second)),
                                                      weights),
                                       7);
                    blend(pixels[column], _mm_packs_epi32(mixed, _mm_setzero_si128()));
                }
                continue;
            }
            for (int column = 0; column < area.w; ++column) {
                const Sample& across = stretch.columns[column];
                if (leavesAsIs(upper[4 * across.first + 3] | upper[4 * across.second + 3] |
                                   lower[4 * across.first + 3] | lower[4 * across.second + 3],
                               pixels[column]))
                    continue;
                // The weights add up to 128, so a lane reaches 255 * 128 = 32640 at most. That
                // still fits the signed 16 bits that the multiply-add below takes its lanes for;
                // finer weights would not.
                const __m128i left =
                    _mm_add_epi16(_mm_mullo_epi16(lanesOf(upper + 4 * across.first), upperWeights),
                                  _mm_mullo_epi16(lanesOf(lower + 4 * across.first), lowerWeights));
                const __m128i right =
                    _mm_add_epi16(_mm_mullo_epi16(lanesOf(upper + 4 * across.second), upperWeights),
                                  _mm_mullo_epi16(lanesOf(lower + 4 * across.second), lowerWeights));
                const __m128i weights = _mm_set1_epi32(across.weight << 16 | (128 - across.weight));
                // Both mixtures are still multiplied by 128, hence the shift by 14 in one go.
                // Texels of 100 on the left and 200 on the right, with weight 32, give (12800 * 96
                // + 25600 * 32) >> 14 = 125.
                const __m128i mixed =
                    _mm_srli_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(left, right), weights), 14);
                blend(pixels[column], _mm_packs_epi32(mixed, _mm_setzero_si128()));
            }
            continue;
        }
#endif
        for (int column = 0; column < area.w; ++column) {
            const Sample& across = stretch.columns[column];
            const std::uint32_t leftWeight = 128 - across.weight;
            const auto rightWeight = static_cast<std::uint32_t>(across.weight);
            std::array<std::uint32_t, 4> texel{};
            for (int channel = 0; channel < 4; ++channel) {
                const std::uint32_t left = upper[4 * across.first + channel] * upperWeight +
                                           lower[4 * across.first + channel] * lowerWeight;
                const std::uint32_t right = upper[4 * across.second + channel] * upperWeight +
                                            lower[4 * across.second + channel] * lowerWeight;
                // The sum is at most 255 * 128 * 128, so it fits 32 bits and comes back as 255 at
                // most, with no need to clamp it.
                texel[channel] = (left * leftWeight + right * rightWeight) >> 14;
            }
            if (stretch.plain)
                blendPlainly(pixels[column], texel[0] | texel[1] << 8 | texel[2] << 16 | texel[3] << 24);
            else
                blendInto(pixels[column], texel, stretch.modulation, stretch.modulatesColor,
                          stretch.modulatesAlpha, adds, layout);
        }
    }
}

// The body of `fill` is in this file, so other files can link only to the orders named here; a new
// one needs its own line.
template void fill<Order::Any>(const Stretch&, const TexturePixels&, SDL_Surface&, const Layout&, bool, int,
                               int);
template void fill<Order::Rgba>(const Stretch&, const TexturePixels&, SDL_Surface&, const Layout&, bool, int,
                                int);
template void fill<Order::Bgra>(const Stretch&, const TexturePixels&, SDL_Surface&, const Layout&, bool, int,
                                int);

} // namespace quillomo::blitting
