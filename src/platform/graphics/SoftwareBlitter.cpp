#include "platform/graphics/SoftwareBlitter.h"

#include <SDL.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace quillomo {
namespace {

/// SDL keeps the corners of triangles in fixed point with one bit below the pixel.
constexpr int FIXED_BITS = 1;
/// Corners further out than this, in pixels, are left to SDL, whose sums of 32 bits may overflow there.
constexpr int FARTHEST_CORNER = 4096;
constexpr int LARGEST_OUTPUT = 4096;
/// SDL scales a picture past the output's edge into one of its own; those of more pixels than this are left
/// to it.
constexpr std::int64_t LARGEST_PICTURE = std::int64_t{4096} * 4096;
/// Drawing fewer pixels than this is not worth waking other threads for.
constexpr std::int64_t PIXELS_WORTH_SHARING = 40000;
/// Bands for each thread, so that one that meets fewer shapes takes another.
constexpr int BANDS_PER_THREAD = 4;
constexpr unsigned MOST_THREADS = 8;
/// Textures whose pixels are not drawn for this many frames are let go.
constexpr int FRAMES_KEPT = 30;
/// The most bytes of textures' pixels kept; shapes of a texture that would take more are left to SDL, once
/// those not drawn in this frame are let go.
constexpr std::size_t MOST_BYTES_KEPT = std::size_t{12} << 20U;

struct Point {
    int x = 0;
    int y = 0;
};

int crossProduct(Point a, Point b, int cx, int cy) {
    return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
}

bool isTopLeft(Point a, Point b, bool clockwise) {
    if (clockwise)
        return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

std::uint32_t colorBits(const Color& color) {
    return static_cast<std::uint32_t>(color.r) | static_cast<std::uint32_t>(color.g) << 8 |
           static_cast<std::uint32_t>(color.b) << 16 | static_cast<std::uint32_t>(color.a) << 24;
}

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

/// Everything that SDL works out for a triangle before it fills its pixels.
struct Triangle {
    Area area;
    int doubledArea = 0;
    std::array<int, 3> bias{};
    /// How each of the three edge functions changes a pixel to the right and a row down.
    std::array<int, 3> stepX{};
    std::array<int, 3> stepY{};
    /// The edge functions at the middle of the area's first pixel.
    std::array<int, 3> start{};
    int s2s0x = 0;
    int s2s1x = 0;
    int s2s0y = 0;
    int s2s1y = 0;
    /// The corner of the texture times the area.
    std::int64_t s2AreaX = 0;
    std::int64_t s2AreaY = 0;
    bool uniform = true;
    bool modulatesColor = false;
    bool modulatesAlpha = false;
    std::array<Color, 3> colors{};
};

/// The corner as SDL's software backend keeps it.
Point fixedPoint(const Vertex& corner) {
    return {static_cast<int>(corner.position.x * 1.0F) << FIXED_BITS,
            static_cast<int>(corner.position.y * 1.0F) << FIXED_BITS};
}

Point texturePoint(const Vertex& corner, int width, int height) {
    return {static_cast<int>(corner.source.x * static_cast<float>(width)),
            static_cast<int>(corner.source.y * static_cast<float>(height))};
}

/// Sets up the triangle as SDL_SW_BlitTriangle does; false if it draws nothing.
bool setUp(Triangle& triangle, std::array<Point, 3> d, std::array<Point, 3> s, std::array<Color, 3> c,
           const Area& clip) {
    int area = crossProduct(d[0], d[1], d[2].x, d[2].y);
    if (area == 0)
        return false;
    triangle.uniform = colorBits(c[0]) == colorBits(c[1]) && colorBits(c[1]) == colorBits(c[2]);
    const int minX = std::min({d[0].x, d[1].x, d[2].x});
    const int maxX = std::max({d[0].x, d[1].x, d[2].x});
    const int minY = std::min({d[0].y, d[1].y, d[2].y});
    const int maxY = std::max({d[0].y, d[1].y, d[2].y});
    const Area bounds{minX >> FIXED_BITS, minY >> FIXED_BITS, (maxX - minX) >> FIXED_BITS,
                      (maxY - minY) >> FIXED_BITS};
    // The texture's coordinates reach their largest values included, so those are one less.
    const int sourceMinX = std::min({s[0].x, s[1].x, s[2].x});
    const int sourceMaxX = std::max({s[0].x, s[1].x, s[2].x});
    const int sourceMinY = std::min({s[0].y, s[1].y, s[2].y});
    const int sourceMaxY = std::max({s[0].y, s[1].y, s[2].y});
    for (Point& point : s) {
        if (sourceMaxX > sourceMinX && point.x == sourceMaxX)
            --point.x;
        if (sourceMaxY > sourceMinY && point.y == sourceMaxY)
            --point.y;
    }
    triangle.modulatesColor = std::ranges::any_of(
        c, [](const Color& color) { return color.r != 255 || color.g != 255 || color.b != 255; });
    triangle.modulatesAlpha = std::ranges::any_of(c, [](const Color& color) { return color.a != 255; });
    triangle.area = bounds.intersection(clip);
    if (triangle.area.isEmpty())
        return false;

    const bool clockwise = area > 0;
    area = std::abs(area);
    triangle.doubledArea = area;
    const int sign = clockwise ? 1 : -1;
    triangle.stepX = {sign * ((d[1].y - d[2].y) << FIXED_BITS), sign * ((d[2].y - d[0].y) << FIXED_BITS),
                      sign * ((d[0].y - d[1].y) << FIXED_BITS)};
    triangle.stepY = {sign * ((d[2].x - d[1].x) << FIXED_BITS), sign * ((d[0].x - d[2].x) << FIXED_BITS),
                      sign * ((d[1].x - d[0].x) << FIXED_BITS)};
    const int middleX = (triangle.area.x << FIXED_BITS) + (1 << FIXED_BITS) / 2;
    const int middleY = (triangle.area.y << FIXED_BITS) + (1 << FIXED_BITS) / 2;
    triangle.start = {sign * crossProduct(d[1], d[2], middleX, middleY),
                      sign * crossProduct(d[2], d[0], middleX, middleY),
                      sign * crossProduct(d[0], d[1], middleX, middleY)};
    triangle.bias = {isTopLeft(d[1], d[2], clockwise) ? 0 : -1, isTopLeft(d[2], d[0], clockwise) ? 0 : -1,
                     isTopLeft(d[0], d[1], clockwise) ? 0 : -1};
    triangle.s2s0x = s[0].x - s[2].x;
    triangle.s2s1x = s[1].x - s[2].x;
    triangle.s2s0y = s[0].y - s[2].y;
    triangle.s2s1y = s[1].y - s[2].y;
    // SDL keeps these products in an int; shapes that would overflow it are left to SDL.
    triangle.s2AreaX = static_cast<std::int64_t>(s[2].x) * area;
    triangle.s2AreaY = static_cast<std::int64_t>(s[2].y) * area;
    triangle.colors = c;
    return triangle.s2AreaX <= std::numeric_limits<int>::max() &&
           triangle.s2AreaY <= std::numeric_limits<int>::max();
}

std::int64_t floorDivided(std::int64_t value, std::int64_t by) {
    const std::int64_t quotient = value / by;
    return quotient * by > value ? quotient - 1 : quotient;
}

/// The first and last steps, from 0 to `count` - 1, at which `value` + `step` times the steps is at least 0;
/// an empty range if there are none.
void narrowTo(std::int64_t value, std::int64_t step, int& first, int& last) {
    if (step == 0) {
        if (value < 0)
            last = first - 1;
        return;
    }
    if (step > 0) {
        if (value < 0)
            first = std::max<std::int64_t>(first, (-value + step - 1) / step);
    } else {
        if (value < 0) {
            last = first - 1;
            return;
        }
        last = static_cast<int>(std::min<std::int64_t>(last, value / -step));
    }
}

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
std::uint32_t times(std::uint32_t one, std::uint32_t other) {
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
template <bool SWAPPED>
[[gnu::always_inline]] inline void blendLanes(std::uint32_t& pixel, __m128i texel, __m128i modulation,
                                              bool adds, const Layout& layout) {
    const __m128i zero = _mm_setzero_si128();
    // A channel that is not modulated is modulated by 255, which keeps it.
    __m128i source = dividedBy255(_mm_mullo_epi16(texel, modulation));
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

/// Fills the triangle's pixels in the rows from `top` to before `bottom`.
template <Order ORDER>
void fill(const Triangle& triangle, const TexturePixels& texture, SDL_Surface& surface, const Layout& layout,
          bool adds, int top, int bottom) {
    const Area& area = triangle.area;
    const int firstRow = std::max(top, area.y);
    const int endRow = std::min(bottom, area.y + area.h);
    const std::int64_t doubledArea = triangle.doubledArea;
    const std::int64_t stepU = static_cast<std::int64_t>(triangle.stepX[0]) * triangle.s2s0x +
                               static_cast<std::int64_t>(triangle.stepX[1]) * triangle.s2s1x;
    const std::int64_t stepV = static_cast<std::int64_t>(triangle.stepX[0]) * triangle.s2s0y +
                               static_cast<std::int64_t>(triangle.stepX[1]) * triangle.s2s1y;
    const std::int64_t stepUWhole = floorDivided(stepU, doubledArea);
    const std::int64_t stepURest = stepU - stepUWhole * doubledArea;
    const std::int64_t stepVWhole = floorDivided(stepV, doubledArea);
    const std::int64_t stepVRest = stepV - stepVWhole * doubledArea;
    const std::uint8_t* const source = reinterpret_cast<const std::uint8_t*>(texture.data);
    const Color uniform = triangle.colors[0];

    for (int row = firstRow; row < endRow; ++row) {
        const std::int64_t down = row - area.y;
        std::array<std::int64_t, 3> edge{};
        int first = 0;
        int last = area.w - 1;
        for (int index = 0; index < 3; ++index) {
            edge[index] = triangle.start[index] + down * triangle.stepY[index];
            narrowTo(edge[index] + triangle.bias[index], triangle.stepX[index], first, last);
        }
        if (first > last)
            continue;
        auto* const pixels =
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) +
                                             static_cast<std::ptrdiff_t>(row) * surface.pitch) +
            area.x;
        std::array<std::int64_t, 3> w{};
        for (int index = 0; index < 3; ++index)
            w[index] = edge[index] + static_cast<std::int64_t>(first) * triangle.stepX[index];
        const std::int64_t u = w[0] * triangle.s2s0x + w[1] * triangle.s2s1x + triangle.s2AreaX;
        const std::int64_t v = w[0] * triangle.s2s0y + w[1] * triangle.s2s1y + triangle.s2AreaY;
        // Inside the triangle, u and v are not negative: SDL's truncating division is taken step by step.
        std::int64_t uWhole = u / doubledArea;
        std::int64_t uRest = u - uWhole * doubledArea;
        std::int64_t vWhole = v / doubledArea;
        std::int64_t vRest = v - vWhole * doubledArea;
        for (int x = first; x <= last; ++x) {
            const auto sourceX = static_cast<int>(uWhole);
            const auto sourceY = static_cast<int>(vWhole);
            uWhole += stepUWhole;
            uRest += stepURest;
            if (uRest >= doubledArea) {
                uRest -= doubledArea;
                ++uWhole;
            }
            vWhole += stepVWhole;
            vRest += stepVRest;
            if (vRest >= doubledArea) {
                vRest -= doubledArea;
                ++vWhole;
            }
            const std::uint8_t* const texel =
                source + 4 * (static_cast<std::ptrdiff_t>(sourceY) * texture.stride + sourceX);
            Color modulation = uniform;
            if (!triangle.uniform) {
                const auto mixed = [&](auto channel) {
                    return static_cast<std::uint8_t>((w[0] * channel(triangle.colors[0]) +
                                                      w[1] * channel(triangle.colors[1]) +
                                                      w[2] * channel(triangle.colors[2])) /
                                                     doubledArea);
                };
                modulation = {mixed([](const Color& color) { return color.r; }),
                              mixed([](const Color& color) { return color.g; }),
                              mixed([](const Color& color) { return color.b; }),
                              mixed([](const Color& color) { return color.a; })};
            }
            for (int index = 0; index < 3; ++index)
                w[index] += triangle.stepX[index];
            blendTexel<ORDER>(pixels[x], texel, modulation, triangle.modulatesColor, triangle.modulatesAlpha,
                              adds, layout);
        }
    }
}

/// Whether the output's bytes hold blue, green and red, for which SDL blits a picture from a texture with the
/// arithmetic of `blendInto`, or if it is blended, neither tinted nor faded, with that of `blendPlainly`.
bool blendsPlainly(const SDL_PixelFormat& output) {
    return output.BytesPerPixel == 4 && output.Rmask == 0xFF0000 && output.Gmask == 0xFF00 &&
           output.Bmask == 0xFF && (output.Amask == 0 || output.Amask == 0xFF000000);
}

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
    if (alpha == 255) {
        pixel = 0xFF000000 | green | redBlue;
        return;
    }
    std::uint32_t was = pixel;
    std::uint32_t wasAlpha = was >> 24;
    std::uint32_t wasRedBlue = was & 0xFF00FF;
    wasRedBlue = (wasRedBlue + ((redBlue - wasRedBlue) * alpha >> 8)) & 0xFF00FF;
    was &= 0xFF00;
    was = (was + ((green - was) * alpha >> 8)) & 0xFF00;
    wasAlpha = alpha + (wasAlpha * (alpha ^ 0xFF) >> 8);
    pixel = wasRedBlue | was | (wasAlpha << 24);
}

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

Scaling scalingOf(int texels, int pixels) {
    Scaling scaling{.texels = texels, .pixels = pixels};
    scaling.step =
        static_cast<int>((static_cast<std::uint32_t>(texels) << 16) / static_cast<std::uint32_t>(pixels));
    // The middle of the first pixel, rounded as SDL rounds it.
    const std::int64_t half = static_cast<std::int64_t>(scaling.step) * 0x8000;
    scaling.start = static_cast<int>((half + 0x8000) >> 16) - 0x8000;
    int sum = scaling.start;
    for (int pixel = 0; pixel < pixels; ++pixel) {
        if (sum < 0)
            ++scaling.before;
        else if (static_cast<int>(static_cast<std::uint32_t>(sum) >> 16) > texels - 2)
            ++scaling.after;
        sum += scaling.step;
    }
    return scaling;
}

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

/// Fills the stretched picture's pixels in the rows from `top` to before `bottom`. Lines of texels are mixed
/// first, then the two mixtures, without rounding in between, as SDL's scaling does with SSE2.
template <Order ORDER>
void fill(const Stretch& stretch, const TexturePixels& texture, SDL_Surface& surface, const Layout& layout,
          bool adds, int top, int bottom) {
    const SDL_Rect& area = stretch.area;
    const int firstRow = std::max(top, area.y);
    const int endRow = std::min(bottom, area.y + area.h);
    const auto* const texels = reinterpret_cast<const std::uint8_t*>(texture.data);
#if defined(__SSE2__)
    const __m128i modulation = lanesOf(stretch.modulation, stretch.modulatesColor, stretch.modulatesAlpha);
#endif
    for (int row = firstRow; row < endRow; ++row) {
        const Sample down = stretch.rows.at(stretch.firstRow + row - area.y);
        const std::uint8_t* const upper =
            texels + 4 * (static_cast<std::ptrdiff_t>(stretch.source.y + down.first) * texture.stride +
                          stretch.source.x);
        const std::uint8_t* const lower =
            texels + 4 * (static_cast<std::ptrdiff_t>(stretch.source.y + down.second) * texture.stride +
                          stretch.source.x);
        const auto upperWeight = static_cast<std::uint32_t>(128 - down.weight);
        const auto lowerWeight = static_cast<std::uint32_t>(down.weight);
        auto* const pixels =
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) +
                                             static_cast<std::ptrdiff_t>(row) * surface.pitch) +
            area.x;
#if defined(__SSE2__)
        if constexpr (ORDER != Order::Any) {
            const __m128i upperWeights = _mm_set1_epi16(static_cast<short>(upperWeight));
            const __m128i lowerWeights = _mm_set1_epi16(static_cast<short>(lowerWeight));
            for (int column = 0; column < area.w; ++column) {
                const Sample& across = stretch.columns[column];
                const __m128i left =
                    _mm_add_epi16(_mm_mullo_epi16(lanesOf(upper + 4 * across.first), upperWeights),
                                  _mm_mullo_epi16(lanesOf(lower + 4 * across.first), lowerWeights));
                const __m128i right =
                    _mm_add_epi16(_mm_mullo_epi16(lanesOf(upper + 4 * across.second), upperWeights),
                                  _mm_mullo_epi16(lanesOf(lower + 4 * across.second), lowerWeights));
                const __m128i weights = _mm_set1_epi32(across.weight << 16 | (128 - across.weight));
                const __m128i mixed =
                    _mm_srli_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(left, right), weights), 14);
                const __m128i texel = _mm_packs_epi32(mixed, _mm_setzero_si128());
                if (stretch.plain) {
                    blendPlainly(pixels[column], static_cast<std::uint32_t>(_mm_cvtsi128_si32(
                                                     _mm_packus_epi16(texel, _mm_setzero_si128()))));
                } else {
                    blendLanes<ORDER == Order::Bgra>(pixels[column], texel, modulation, adds, layout);
                }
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

/// The two corners of the second triangle that SDL's software backend takes for the top left and the
/// bottom right of a rectangle.
std::pair<int, int> diagonalOf(const Vertex* corners) {
    const auto x = [&](int corner) { return corners[corner].position.x; };
    const auto y = [&](int corner) { return corners[corner].position.y; };
    constexpr int K0 = 0;
    constexpr int K1 = 2;
    constexpr int K2 = 3;
    int a = 0;
    if (x(K0) <= x(K1) && y(K0) <= y(K1))
        a = x(K0) <= x(K2) && y(K0) <= y(K2) ? K0 : K2;
    else
        a = x(K1) <= x(K2) && y(K1) <= y(K2) ? K1 : K2;
    int b = 0;
    if (x(K0) >= x(K1) && y(K0) >= y(K1))
        b = x(K0) >= x(K2) && y(K0) >= y(K2) ? K0 : K2;
    else
        b = x(K1) >= x(K2) && y(K1) >= y(K2) ? K1 : K2;
    return {a, b};
}

/// How SDL's software backend copies a picture upright: as it is, scaled into the output, or scaled first
/// into a picture of its own, as it does one that reaches past the output's edge.
enum class Copy { None, AsItIs, Scaled, ScaledAhead };

/// Where SDL's software backend copies a shape that it takes for a rectangle, from within the texture and
/// before clipping, and how; `None` unless it copies it upright.
Copy uprightCopyOf(const Vertex* corners, int textureWidth, int textureHeight, int outputWidth,
                   int outputHeight, SDL_Rect& source, SDL_Rect& target) {
    const auto [a, b] = diagonalOf(corners);
    const auto width = static_cast<float>(textureWidth);
    const auto height = static_cast<float>(textureHeight);
    SDL_Rect from{static_cast<int>(corners[a].source.x * width),
                  static_cast<int>(corners[a].source.y * height), 0, 0};
    from.w = static_cast<int>(corners[b].source.x * width - static_cast<float>(from.x));
    from.h = static_cast<int>(corners[b].source.y * height - static_cast<float>(from.y));
    // Flipped ones are drawn otherwise, and those of no texels as plain rectangles.
    if (from.w <= 0 || from.h <= 0)
        return Copy::None;
    const SDL_Rect whole{0, 0, textureWidth, textureHeight};
    if (SDL_IntersectRect(&from, &whole, &source) == SDL_FALSE)
        return Copy::None;
    const SDL_FRect placed{corners[a].position.x, corners[a].position.y,
                           corners[b].position.x - corners[a].position.x,
                           corners[b].position.y - corners[a].position.y};
    const SDL_FRect output{0, 0, static_cast<float>(outputWidth), static_cast<float>(outputHeight)};
    if (SDL_HasIntersectionF(&placed, &output) == SDL_FALSE)
        return Copy::None;
    target = {static_cast<int>(placed.x), static_cast<int>(placed.y), static_cast<int>(placed.w),
              static_cast<int>(placed.h)};
    if (source.w == target.w && source.h == target.h)
        return Copy::AsItIs;
    if (target.x >= 0 && target.y >= 0 && target.x + target.w <= outputWidth &&
        target.y + target.h <= outputHeight)
        return Copy::Scaled;
    // Such a picture is made for each drawing; one too large to be made is left to SDL.
    const bool made = target.w > 0 && target.h > 0 && target.w <= std::numeric_limits<std::uint16_t>::max() &&
                      target.h <= std::numeric_limits<std::uint16_t>::max() &&
                      static_cast<std::int64_t>(target.w) * target.h <= LARGEST_PICTURE;
    return made ? Copy::ScaledAhead : Copy::None;
}

/// Clips a copy that is not scaled along one axis as SDL_UpperBlit does: to the texture, then to the clip.
void clipAlong(int& source, int& target, int& length, int textureLength, int clipStart, int clipLength) {
    if (source < 0) {
        length += source;
        target -= source;
        source = 0;
    }
    length = std::min(length, textureLength - source);
    if (const int over = clipStart - target; over > 0) {
        length -= over;
        target += over;
        source += over;
    }
    if (const int over = target + length - clipStart - clipLength; over > 0)
        length -= over;
}

/// Clips a copy that is not scaled as SDL_UpperBlit does; false if nothing is left.
bool clipUnscaled(SDL_Rect source, SDL_Rect target, int textureWidth, int textureHeight, const SDL_Rect& clip,
                  SDL_Rect& clippedSource, SDL_Rect& clippedTarget) {
    clipAlong(source.x, target.x, source.w, textureWidth, clip.x, clip.w);
    clipAlong(source.y, target.y, source.h, textureHeight, clip.y, clip.h);
    clippedSource = source;
    clippedTarget = {target.x, target.y, source.w, source.h};
    return source.w > 0 && source.h > 0;
}

/// Clips a scaled copy along one axis as SDL_UpperBlitScaled does, in its doubles: the source to the texture,
/// then the target to the clip.
void clipScaledAlong(double& source0, double& source1, double& target0, double& target1, double scaling,
                     int textureLength, int clipStart, int clipLength) {
    if (source0 < 0) {
        target0 -= source0 * scaling;
        source0 = 0;
    }
    if (source1 > textureLength) {
        target1 -= (source1 - textureLength) * scaling;
        source1 = textureLength;
    }
    target0 -= clipStart;
    target1 -= clipStart;
    if (target0 < 0) {
        source0 -= target0 / scaling;
        target0 = 0;
    }
    if (target1 > clipLength) {
        source1 -= (target1 - clipLength) / scaling;
        target1 = clipLength;
    }
    target0 += clipStart;
    target1 += clipStart;
}

/// Clips a scaled copy as SDL_UpperBlitScaled does; false if nothing is left.
bool clipScaled(const SDL_Rect& source, const SDL_Rect& target, int textureWidth, int textureHeight,
                const SDL_Rect& clip, SDL_Rect& clippedSource, SDL_Rect& clippedTarget) {
    double targetX0 = target.x;
    double targetY0 = target.y;
    double targetX1 = targetX0 + target.w;
    double targetY1 = targetY0 + target.h;
    double sourceX0 = source.x;
    double sourceY0 = source.y;
    double sourceX1 = sourceX0 + source.w;
    double sourceY1 = sourceY0 + source.h;
    clipScaledAlong(sourceX0, sourceX1, targetX0, targetX1, static_cast<double>(target.w) / source.w,
                    textureWidth, clip.x, clip.w);
    clipScaledAlong(sourceY0, sourceY1, targetY0, targetY1, static_cast<double>(target.h) / source.h,
                    textureHeight, clip.y, clip.h);
    const auto rounded = [](double value) { return static_cast<int>(std::round(value)); };
    SDL_Rect finalSource{rounded(sourceX0), rounded(sourceY0), rounded(sourceX1 - sourceX0),
                         rounded(sourceY1 - sourceY0)};
    SDL_Rect finalTarget{rounded(targetX0), rounded(targetY0), rounded(targetX1 - targetX0),
                         rounded(targetY1 - targetY0)};
    const SDL_Rect whole{0, 0, textureWidth, textureHeight};
    SDL_IntersectRect(&whole, &finalSource, &clippedSource);
    SDL_IntersectRect(&clip, &finalTarget, &clippedTarget);
    return clippedTarget.w > 0 && clippedTarget.h > 0 && clippedSource.w > 0 && clippedSource.h > 0;
}

} // namespace

SoftwareBlitter::SoftwareBlitter(unsigned threads) {
    for (unsigned worker = 1; worker < threads; ++worker)
        workers_.emplace_back([this] { work(); });
}

SoftwareBlitter::~SoftwareBlitter() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    workers_.clear();
}

unsigned SoftwareBlitter::defaultThreads() {
    return std::clamp(std::thread::hardware_concurrency(), 1U, MOST_THREADS);
}

bool SoftwareBlitter::drawnAsTriangles(const Vertex* corners) {
    // As SDL's software backend tells a rectangle from the triangles 0 1 2 and 0 2 3: by the top left and
    // bottom right corners of the second, and its third corners and the first's, which must make right
    // angles with them; and by one colour for all four.
    const std::pair<int, int> diagonal = diagonalOf(corners);
    const int a = diagonal.first;
    const int b = diagonal.second;
    const auto x = [&](int corner) { return corners[corner].position.x; };
    const auto y = [&](int corner) { return corners[corner].position.y; };
    const int c = 0 != a && 0 != b ? 0 : (2 != a && 2 != b ? 2 : 3);
    const int c2 = 0 != a && 0 != b ? 0 : (1 != a && 1 != b ? 1 : 2);
    const auto rightAngled = [&](int third) {
        return (x(a) == x(third) && y(b) == y(third)) || (y(a) == y(third) && x(b) == x(third));
    };
    if (!rightAngled(c) || !rightAngled(c2))
        return true;
    const std::uint32_t color = colorBits(corners[a].color);
    return color != colorBits(corners[b].color) || color != colorBits(corners[c].color) ||
           color != colorBits(corners[c2].color);
}

SoftwareBlitter::Kind SoftwareBlitter::kindOf(const Vertex* corners, int mode, int textureWidth,
                                              int textureHeight, const SDL_Surface& output) {
    if ((mode != SDL_BLENDMODE_BLEND && mode != SDL_BLENDMODE_ADD) || output.w > LARGEST_OUTPUT ||
        output.h > LARGEST_OUTPUT)
        return Kind::Sdl;
    if (drawnAsTriangles(corners)) {
        for (int corner = 0; corner < 4; ++corner) {
            const Vec2 position = corners[corner].position;
            if (!(std::abs(position.x) < FARTHEST_CORNER && std::abs(position.y) < FARTHEST_CORNER))
                return Kind::Sdl;
        }
        // SDL keeps a corner of the texture times the doubled area in an int, which may overflow.
        int farthest = 0;
        for (int corner = 0; corner < 4; ++corner) {
            const Point source = texturePoint(corners[corner], textureWidth, textureHeight);
            farthest = std::max({farthest, source.x, source.y});
        }
        for (const std::array<int, 3> corner : {std::array{0, 1, 2}, std::array{0, 2, 3}}) {
            const Point d0 = fixedPoint(corners[corner[0]]);
            const Point d1 = fixedPoint(corners[corner[1]]);
            const Point d2 = fixedPoint(corners[corner[2]]);
            if (static_cast<std::int64_t>(std::abs(crossProduct(d0, d1, d2.x, d2.y))) * farthest >
                std::numeric_limits<int>::max())
                return Kind::Sdl;
        }
        return Kind::Triangles;
    }
    SDL_Rect source{};
    SDL_Rect target{};
    if (uprightCopyOf(corners, textureWidth, textureHeight, output.w, output.h, source, target) ==
            Copy::None ||
        source.w > std::numeric_limits<std::uint16_t>::max() ||
        source.h > std::numeric_limits<std::uint16_t>::max())
        return Kind::Sdl;
    // SDL chooses its blitters by the orders of bytes; those for an output of another order than blue, green
    // and red are left to it.
    return blendsPlainly(*output.format) ? Kind::Upright : Kind::Sdl;
}

void SoftwareBlitter::draw(SDL_Surface& surface, const TexturePixels& texture, const Vertex* corners,
                           std::size_t shapes, int mode) {
    const SDL_PixelFormat& format = *surface.format;
    const Layout layout{.red = format.Rshift,
                        .green = format.Gshift,
                        .blue = format.Bshift,
                        .alpha = format.Ashift,
                        .hasAlpha = format.Amask != 0,
                        .noColor = format.Amask != 0 ? 0 : ~(format.Rmask | format.Gmask | format.Bmask)};
    const Area clip = Area{0, 0, surface.w, surface.h}.intersection(
        {surface.clip_rect.x, surface.clip_rect.y, surface.clip_rect.w, surface.clip_rect.h});
    if (clip.isEmpty())
        return;
    const SDL_Rect clipRect{clip.x, clip.y, clip.w, clip.h};
    // In the order drawn: triangles, and with a bit of their own, stretched pictures.
    std::vector<std::size_t> order;
    std::vector<Triangle> triangles;
    std::vector<Stretch> stretches;
    constexpr std::size_t STRETCHED = std::size_t{1} << 63U;
    std::int64_t pixels = 0;
    for (std::size_t shape = 0; shape < shapes; ++shape) {
        const Vertex* const quad = corners + 4 * shape;
        if (!drawnAsTriangles(quad)) {
            SDL_Rect source{};
            SDL_Rect target{};
            Stretch stretch;
            const Copy copy =
                uprightCopyOf(quad, texture.width, texture.height, surface.w, surface.h, source, target);
            if (copy == Copy::None)
                continue;
            if (copy == Copy::ScaledAhead) {
                // Scaled whole into a picture of the target's size, which is then blitted as it is.
                SDL_Rect inPicture{};
                if (!clipUnscaled({0, 0, target.w, target.h}, target, target.w, target.h, clipRect, inPicture,
                                  stretch.area))
                    continue;
                stretch.source = source;
                const Scaling columns = scalingOf(source.w, target.w);
                stretch.columns.resize(stretch.area.w);
                for (int column = 0; column < stretch.area.w; ++column)
                    stretch.columns[column] = columns.at(inPicture.x + column);
                stretch.rows = scalingOf(source.h, target.h);
                stretch.firstRow = inPicture.y;
            } else {
                if (!(copy == Copy::Scaled ? clipScaled(source, target, texture.width, texture.height,
                                                        clipRect, stretch.source, stretch.area)
                                           : clipUnscaled(source, target, texture.width, texture.height,
                                                          clipRect, stretch.source, stretch.area)))
                    continue;
                // One that is not scaled is one scaled to its own size, texel for pixel.
                const Scaling columns = scalingOf(stretch.source.w, stretch.area.w);
                stretch.columns.resize(stretch.area.w);
                for (int column = 0; column < stretch.area.w; ++column)
                    stretch.columns[column] = columns.at(column);
                stretch.rows = scalingOf(stretch.source.h, stretch.area.h);
            }
            stretch.modulation = quad[0].color;
            stretch.modulatesColor =
                quad[0].color.r != 255 || quad[0].color.g != 255 || quad[0].color.b != 255;
            stretch.modulatesAlpha = quad[0].color.a != 255;
            stretch.plain = !stretch.modulatesColor && !stretch.modulatesAlpha && mode == SDL_BLENDMODE_BLEND;
            pixels += static_cast<std::int64_t>(stretch.area.w) * stretch.area.h;
            order.push_back(STRETCHED | stretches.size());
            stretches.push_back(std::move(stretch));
            continue;
        }
        for (const std::array<int, 3> corner : {std::array{0, 1, 2}, std::array{0, 2, 3}}) {
            Triangle triangle;
            const std::array<Point, 3> d{fixedPoint(quad[corner[0]]), fixedPoint(quad[corner[1]]),
                                         fixedPoint(quad[corner[2]])};
            const std::array<Point, 3> s{texturePoint(quad[corner[0]], texture.width, texture.height),
                                         texturePoint(quad[corner[1]], texture.width, texture.height),
                                         texturePoint(quad[corner[2]], texture.width, texture.height)};
            if (setUp(triangle, d, s, {quad[corner[0]].color, quad[corner[1]].color, quad[corner[2]].color},
                      clip)) {
                pixels += static_cast<std::int64_t>(triangle.area.w) * triangle.area.h;
                order.push_back(triangles.size());
                triangles.push_back(triangle);
            }
        }
    }
    if (order.empty())
        return;
    const bool adds = mode == SDL_BLENDMODE_ADD;
    const int bands = pixels < PIXELS_WORTH_SHARING || workers_.empty()
                          ? 1
                          : std::min(clip.h, static_cast<int>(workers_.size() + 1) * BANDS_PER_THREAD);
    const bool noAlphaOrLast = format.Amask == 0 || format.Ashift == 24;
    const Order bytes =
        format.Rshift == 0 && format.Gshift == 8 && format.Bshift == 16 && noAlphaOrLast   ? Order::Rgba
        : format.Rshift == 16 && format.Gshift == 8 && format.Bshift == 0 && noAlphaOrLast ? Order::Bgra
                                                                                           : Order::Any;
    const auto fillBand = [&]<Order ORDER>(int top, int bottom) {
        for (const std::size_t piece : order) {
            if ((piece & STRETCHED) != 0)
                fill<ORDER>(stretches[piece & ~STRETCHED], texture, surface, layout, adds, top, bottom);
            else
                fill<ORDER>(triangles[piece], texture, surface, layout, adds, top, bottom);
        }
    };
    const std::function<void(int)> job = [&](int band) {
        const int top = clip.y + clip.h * band / bands;
        const int bottom = clip.y + clip.h * (band + 1) / bands;
        if (bytes == Order::Rgba)
            fillBand.template operator()<Order::Rgba>(top, bottom);
        else if (bytes == Order::Bgra)
            fillBand.template operator()<Order::Bgra>(top, bottom);
        else
            fillBand.template operator()<Order::Any>(top, bottom);
    };
    inBands(bands, job);
}

void SoftwareBlitter::inBands(int bands, const std::function<void(int band)>& job) {
    if (bands <= 1) {
        job(0);
        return;
    }
    {
        const std::scoped_lock lock(mutex_);
        job_ = &job;
        bands_ = bands;
        nextBand_ = 0;
        unfinished_ = bands;
        ++generation_;
    }
    wake_.notify_all();
    std::unique_lock lock(mutex_);
    while (nextBand_ < bands_) {
        const int band = nextBand_++;
        lock.unlock();
        job(band);
        lock.lock();
        --unfinished_;
    }
    done_.wait(lock, [this] { return unfinished_ == 0; });
    job_ = nullptr;
}

void SoftwareBlitter::work() {
    std::uint64_t seen = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || (generation_ != seen && job_ != nullptr); });
        if (stopping_)
            return;
        seen = generation_;
        while (job_ != nullptr && nextBand_ < bands_) {
            const int band = nextBand_++;
            const std::function<void(int)>& job = *job_;
            lock.unlock();
            job(band);
            lock.lock();
            if (--unfinished_ == 0)
                done_.notify_all();
        }
    }
}

const TexturePixels* SoftwareBlitter::pixelsOf(SDL_Renderer* backend,
                                               const std::shared_ptr<SDL_Texture>& texture,
                                               std::uint64_t pastes) {
    if (const auto found = textures_.find(texture.get()); found != textures_.end()) {
        Kept& kept = found->second;
        if (kept.texture.lock() == texture && kept.pastes == pastes && kept.pixels.data != nullptr) {
            kept.framesUnused = 0;
            return &kept.pixels;
        }
        keptBytes_ -= 4 * kept.pixels.copy.size();
        textures_.erase(found);
    }
    Uint32 format = 0;
    int access = 0;
    int width = 0;
    int height = 0;
    if (SDL_QueryTexture(texture.get(), &format, &access, &width, &height) != 0 || width <= 0 || height <= 0)
        return nullptr;
    // SDL's software backend lends the pixels of a streaming texture as they are.
    void* lent = nullptr;
    int pitch = 0;
    if (access == SDL_TEXTUREACCESS_STREAMING && format == SDL_PIXELFORMAT_RGBA32 &&
        SDL_LockTexture(texture.get(), nullptr, &lent, &pitch) == 0) {
        SDL_UnlockTexture(texture.get());
        Kept& kept = textures_[texture.get()];
        kept.texture = texture;
        kept.pastes = pastes;
        kept.pixels = {.width = width,
                       .height = height,
                       .stride = pitch / 4,
                       .data = static_cast<const std::uint32_t*>(lent)};
        return &kept.pixels;
    }
    const std::size_t bytes =
        std::size_t{4} * static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (keptBytes_ + bytes > MOST_BYTES_KEPT) {
        for (auto other = textures_.begin(); other != textures_.end();) {
            if (other->second.framesUnused > 0) {
                keptBytes_ -= 4 * other->second.pixels.copy.size();
                other = textures_.erase(other);
            } else {
                ++other;
            }
        }
        if (keptBytes_ + bytes > MOST_BYTES_KEPT)
            return nullptr;
    }
    Kept& kept = textures_[texture.get()];
    kept.texture = texture;
    kept.pastes = pastes;
    const std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> copy(
        SDL_CreateTexture(backend, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height),
        SDL_DestroyTexture);
    if (!copy)
        return nullptr;
    SDL_Texture* const output = SDL_GetRenderTarget(backend);
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    Uint8 red = 255;
    Uint8 green = 255;
    Uint8 blue = 255;
    Uint8 alpha = 255;
    SDL_GetTextureBlendMode(texture.get(), &blend);
    SDL_GetTextureColorMod(texture.get(), &red, &green, &blue);
    SDL_GetTextureAlphaMod(texture.get(), &alpha);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture.get(), 255, 255, 255);
    SDL_SetTextureAlphaMod(texture.get(), 255);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    const bool read =
        SDL_SetRenderTarget(backend, copy.get()) == 0 &&
        SDL_RenderCopy(backend, texture.get(), nullptr, nullptr) == 0 &&
        SDL_RenderReadPixels(backend, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), 4 * width) == 0;
    SDL_SetRenderTarget(backend, output);
    SDL_SetTextureBlendMode(texture.get(), blend);
    SDL_SetTextureColorMod(texture.get(), red, green, blue);
    SDL_SetTextureAlphaMod(texture.get(), alpha);
    if (!read)
        return nullptr;
    kept.pixels = {.width = width, .height = height, .stride = width, .copy = std::move(pixels)};
    kept.pixels.data = kept.pixels.copy.data();
    keptBytes_ += bytes;
    return &kept.pixels;
}

void SoftwareBlitter::endFrame() {
    for (auto kept = textures_.begin(); kept != textures_.end();) {
        if (kept->second.texture.expired() || ++kept->second.framesUnused > FRAMES_KEPT) {
            keptBytes_ -= 4 * kept->second.pixels.copy.size();
            kept = textures_.erase(kept);
        } else {
            ++kept;
        }
    }
}

} // namespace quillomo
