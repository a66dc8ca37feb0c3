/*
 * Fills textured triangles into a surface with integer arithmetic that follows SDL's software
 * renderer. fixedPoint and texturePoint turn a vertex into whole coordinates, setUp derives edge
 * functions and their steps from three of them, and fill walks the rows, stepping those values
 * from pixel to pixel. The edge values serve twice: their signs say which pixels are covered, and
 * their sizes weigh the corners' texture coordinates and colours. setUp must have returned true
 * before fill runs, since fill divides by the doubled area.
 */
#include "platform/graphics/SoftwareTriangles.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <type_traits>

namespace quillomo::blitting {
namespace {

/// SDL keeps the corners of triangles in fixed point with one bit below the pixel.
constexpr int FIXED_BITS = 1;

// Decides who owns a pixel whose centre lies exactly on an edge. With y growing downwards, a
// clockwise triangle has its top edge running right and its left edges running up; the other
// winding reverses both. Two triangles that share an edge then draw such a pixel once, not twice
// or never.
bool isTopLeft(Point a, Point b, bool clockwise) {
    if (clockwise)
        return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// Rounds down where C++ rounds towards zero, so that the remainder is never negative: -7 by 2
// gives -4 with 1 left over. `by` must be positive.
std::int64_t floorDivided(std::int64_t value, std::int64_t by) {
    const std::int64_t quotient = value / by;
    return quotient * by > value ? quotient - 1 : quotient;
}

/// The first and last steps, from 0 to `count` - 1, at which `value` + `step` times the steps is at least 0;
/// an empty range if there are none.
void narrowTo(std::int64_t value, std::int64_t step, int& first, int& last) {
    // The edge runs along the row, so the whole row is on one side of it.
    if (step == 0) {
        if (value < 0)
            last = first - 1;
        return;
    }
    if (step > 0) {
        // Rounded up to the first step that is inside: from -5 in steps of 2 it is step 3, where
        // the value is 1.
        if (value < 0)
            first = std::max<std::int64_t>(first, (-value + step - 1) / step);
    } else {
        // A falling value that starts below 0 never comes back.
        if (value < 0) {
            last = first - 1;
            return;
        }
        // Rounded down to the last step that is inside: from 5 in steps of -2 it is step 2, where
        // the value is 1.
        last = static_cast<int>(std::min<std::int64_t>(last, value / -step));
    }
}

/// A texture's coordinate along a row, as SDL takes it for each pixel: a sum truncated by the doubled area,
/// here divided once and then stepped, its whole part and the rest apart.
struct Coordinate {
    std::int64_t whole = 0;
    std::int64_t rest = 0;
    std::int64_t stepWhole = 0;
    std::int64_t stepRest = 0;
    std::int64_t divisor = 1;

    // Keeps `rest` from 0 to below `divisor`. As `stepRest` is below the divisor too, one carry is
    // enough. With divisor 8, a sum of 10 is 1 and 2; a step of -3, held as -1 and 5, makes it 0
    // and 7, which is the sum 7.
    void advance() {
        whole += stepWhole;
        rest += stepRest;
        if (rest >= divisor) {
            rest -= divisor;
            ++whole;
        }
    }
};

} // namespace

// Twice the signed area of a, b and c: positive if they run clockwise on a screen whose y grows
// downwards, 0 if they lie on one line. As c moves, it is the edge function of the line from a to
// b.
int crossProduct(Point a, Point b, int cx, int cy) {
    return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
}

std::uint32_t colorBits(const Color& color) {
    return static_cast<std::uint32_t>(color.r) | static_cast<std::uint32_t>(color.g) << 8 |
           static_cast<std::uint32_t>(color.b) << 16 | static_cast<std::uint32_t>(color.a) << 24;
}

// The cast drops the fraction before the shift, so corners land on whole pixels: 3.7 becomes 3,
// kept as 6. The spare bit is there for the middles of pixels, which are odd.
Point fixedPoint(const Vertex& corner) {
    return {static_cast<int>(corner.position.x * 1.0F) << FIXED_BITS,
            static_cast<int>(corner.position.y * 1.0F) << FIXED_BITS};
}

Point texturePoint(const Vertex& corner, int width, int height) {
    return {static_cast<int>(corner.source.x * static_cast<float>(width)),
            static_cast<int>(corner.source.y * static_cast<float>(height))};
}

bool setUp(Triangle& triangle, std::array<Point, 3> d, std::array<Point, 3> s, std::array<Color, 3> c,
           const Area& clip) {
    // Taken before anything else, as its sign gives the winding and 0 means a triangle without an
    // inside.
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
    // The limits were taken before this loop, so that moving one corner does not change the test
    // for the next. Coordinates from 0 to 16 become 0 to 15; if all three are equal they stay, as
    // lowering them would pick the neighbouring texel.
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

    // Multiplying each edge function by `sign` makes the inside positive for both windings, so
    // fill needs one test. The area is made positive as well, because it is the divisor there.
    const bool clockwise = area > 0;
    area = std::abs(area);
    triangle.doubledArea = area;
    const int sign = clockwise ? 1 : -1;
    // Each entry belongs to the edge opposite the corner of the same index. One pixel is two units
    // of fixed point, hence the shift.
    triangle.stepX = {sign * ((d[1].y - d[2].y) << FIXED_BITS), sign * ((d[2].y - d[0].y) << FIXED_BITS),
                      sign * ((d[0].y - d[1].y) << FIXED_BITS)};
    triangle.stepY = {sign * ((d[2].x - d[1].x) << FIXED_BITS), sign * ((d[0].x - d[2].x) << FIXED_BITS),
                      sign * ((d[1].x - d[0].x) << FIXED_BITS)};
    // Half a pixel is 1 in fixed point, so the middle of pixel 3 is 7.
    const int middleX = (triangle.area.x << FIXED_BITS) + (1 << FIXED_BITS) / 2;
    const int middleY = (triangle.area.y << FIXED_BITS) + (1 << FIXED_BITS) / 2;
    triangle.start = {sign * crossProduct(d[1], d[2], middleX, middleY),
                      sign * crossProduct(d[2], d[0], middleX, middleY),
                      sign * crossProduct(d[0], d[1], middleX, middleY)};
    // An edge value of exactly 0 becomes -1 on edges that do not own their pixels, which puts the
    // pixel outside.
    triangle.bias = {isTopLeft(d[1], d[2], clockwise) ? 0 : -1, isTopLeft(d[2], d[0], clockwise) ? 0 : -1,
                     isTopLeft(d[0], d[1], clockwise) ? 0 : -1};
    // The three weights add up to the doubled area, so the third is replaced by the area less the
    // other two. That leaves the differences from corner 2, plus corner 2 times the area. The
    // texture corners must have been lowered by now.
    triangle.s2s0x = s[0].x - s[2].x;
    triangle.s2s1x = s[1].x - s[2].x;
    triangle.s2s0y = s[0].y - s[2].y;
    triangle.s2s1y = s[1].y - s[2].y;
    // SDL keeps these products in an int; shapes that would overflow it are left to SDL.
    triangle.s2AreaX = static_cast<std::int64_t>(s[2].x) * area;
    triangle.s2AreaY = static_cast<std::int64_t>(s[2].y) * area;
    triangle.colors = c;
    // With a doubled area of 1048576, a coordinate of 2047 still fits and 2048 gives 2147483648,
    // one too many.
    return triangle.s2AreaX <= std::numeric_limits<int>::max() &&
           triangle.s2AreaY <= std::numeric_limits<int>::max();
}

template <Order ORDER>
void fill(const Triangle& triangle, const TexturePixels& texture, SDL_Surface& surface,
          const Layout& outputLayout, bool adds, int top, int bottom) {
    // Copies, which the pixels written cannot be taken to change, so that they are not read again for each.
    const Layout layout = outputLayout;
    const std::ptrdiff_t stride = texture.stride;
    const Area& area = triangle.area;
    const Rows drawn = rowsWithin(area, top, bottom);
    const std::int64_t doubledArea = triangle.doubledArea;
    // How much the undivided sum for u changes from one pixel to the next; it is the same in each
    // row.
    const std::int64_t stepU = static_cast<std::int64_t>(triangle.stepX[0]) * triangle.s2s0x +
                               static_cast<std::int64_t>(triangle.stepX[1]) * triangle.s2s1x;
    const std::int64_t stepV = static_cast<std::int64_t>(triangle.stepX[0]) * triangle.s2s0y +
                               static_cast<std::int64_t>(triangle.stepX[1]) * triangle.s2s1y;
    // Floored, so that the rest can be carried upwards even when the coordinate falls along the
    // row.
    const std::int64_t stepUWhole = floorDivided(stepU, doubledArea);
    const std::int64_t stepURest = stepU - stepUWhole * doubledArea;
    const std::int64_t stepVWhole = floorDivided(stepV, doubledArea);
    const std::int64_t stepVRest = stepV - stepVWhole * doubledArea;
    const std::uint8_t* const source = reinterpret_cast<const std::uint8_t*>(texture.data);
    const Color uniform = triangle.colors[0];
#if defined(__SSE2__)
    const __m128i uniformLanes = lanesOf(uniform, triangle.modulatesColor, triangle.modulatesAlpha);
    const bool modulated = triangle.modulatesColor || triangle.modulatesAlpha;
#endif

    for (int row = drawn.first; row < drawn.end; ++row) {
        const std::int64_t down = row - area.y;
        std::array<std::int64_t, 3> edge{};
        int first = 0;
        int last = area.w - 1;
        for (int index = 0; index < 3; ++index) {
            // Worked out from the start for each row, not from the row before, so a call may begin
            // at any row of the area.
            edge[index] = triangle.start[index] + down * triangle.stepY[index];
            // The bias goes into the coverage test alone; the weights below use the unbiased edge.
            narrowTo(edge[index] + triangle.bias[index], triangle.stepX[index], first, last);
        }
        if (first > last)
            continue;
        std::uint32_t* const pixels = pixelsAt(surface, row, area.x);
        std::array<std::int64_t, 3> w{};
        for (int index = 0; index < 3; ++index)
            w[index] = edge[index] + static_cast<std::int64_t>(first) * triangle.stepX[index];
        const std::int64_t u = w[0] * triangle.s2s0x + w[1] * triangle.s2s1x + triangle.s2AreaX;
        const std::int64_t v = w[0] * triangle.s2s0y + w[1] * triangle.s2s1y + triangle.s2AreaY;
        // Inside the triangle, u and v are not negative: SDL's truncating division is taken step by step.
        Coordinate across{u / doubledArea, u % doubledArea, stepUWhole, stepURest, doubledArea};
        Coordinate downward{v / doubledArea, v % doubledArea, stepVWhole, stepVRest, doubledArea};
        // Steps both coordinates on, so it must be called exactly once for each pixel, even one
        // that is then skipped. The stride counts texels, of four bytes each.
        const auto nextTexel = [&] {
            const std::uint8_t* const texel =
                source + 4 * (static_cast<std::ptrdiff_t>(downward.whole) * stride + across.whole);
            across.advance();
            downward.advance();
            return texel;
        };
#if defined(__SSE2__)
        if constexpr (ORDER != Order::Any) {
            if (triangle.uniform) {
                // Of one colour, it needs no weights of its corners.
                const auto blendRow = [&](auto modulates) {
                    for (int x = first; x <= last; ++x) {
                        const std::uint8_t* const texel = nextTexel();
                        // A clear texel stays clear however it is modulated, and leaves the pixel as it was.
                        if (texel[3] == 0 && (pixels[x] & layout.noColor) == 0)
                            continue;
                        blendLanes<ORDER == Order::Bgra, decltype(modulates)::value>(
                            pixels[x], lanesOf(texel), uniformLanes, adds, layout);
                    }
                };
                if (modulated)
                    blendRow(std::true_type{});
                else
                    blendRow(std::false_type{});
                continue;
            }
        }
#endif
        for (int x = first; x <= last; ++x) {
            const std::uint8_t* const texel = nextTexel();
            Color modulation = uniform;
            if (!triangle.uniform) {
                // The weights are not negative here and add up to the doubled area, so the result
                // stays within the corners' values: weights 2, 2 and 4 of 8 with reds 0, 100 and
                // 200 give 125.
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

// The body of the template is in this source alone, so other sources can link to no orders but
// those instantiated here.
template void fill<Order::Any>(const Triangle&, const TexturePixels&, SDL_Surface&, const Layout&, bool, int,
                               int);
template void fill<Order::Rgba>(const Triangle&, const TexturePixels&, SDL_Surface&, const Layout&, bool, int,
                                int);
template void fill<Order::Bgra>(const Triangle&, const TexturePixels&, SDL_Surface&, const Layout&, bool, int,
                                int);

} // namespace quillomo::blitting
