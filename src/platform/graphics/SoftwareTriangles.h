#pragma once

#include "platform/graphics/SoftwareBlitting.h"
#include "platform/graphics/TexturePixelCache.h"
#include "platform/graphics/Vertex.h"

#include <array>
#include <cstdint>

namespace quillomo::blitting {

struct Point {
    int x = 0;
    int y = 0;
};

[[nodiscard]] int crossProduct(Point a, Point b, int cx, int cy);
[[nodiscard]] std::uint32_t colorBits(const Color& color);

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
[[nodiscard]] Point fixedPoint(const Vertex& corner);
[[nodiscard]] Point texturePoint(const Vertex& corner, int width, int height);

/// Sets up the triangle as SDL_SW_BlitTriangle does; false if it draws nothing.
bool setUp(Triangle& triangle, std::array<Point, 3> d, std::array<Point, 3> s, std::array<Color, 3> c,
           const Area& clip);

/// Fills the triangle's pixels in the rows from `top` to before `bottom`.
template <Order ORDER>
void fill(const Triangle& triangle, const TexturePixels& texture, SDL_Surface& surface, const Layout& layout,
          bool adds, int top, int bottom);

} // namespace quillomo::blitting
