#include "platform/graphics/SoftwareShapes.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace quillomo {

// As SDL 2's SDL_SW_RenderGeometryRaw decides, on the corners as they are and in its order.
SoftwareShape softwareShapeOf(const Quad& corners, SDL_Texture* texture) {
    constexpr float FAR_OUT = 1e9F; // Past this, cutting off the fraction is no longer defined.
    int width = 0;
    int height = 0;
    if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0 ||
        !std::ranges::all_of(corners, [](const Vertex& corner) {
            return std::abs(corner.position.x) < FAR_OUT && std::abs(corner.position.y) < FAR_OUT;
        }))
        return {};
    const auto at = [&](int corner) { return corners[corner].position; };
    const Vec2 first = at(0);
    const Vec2 second = at(2);
    const Vec2 third = at(3);
    int topLeft = 3;
    if (first.x <= second.x && first.y <= second.y)
        topLeft = first.x <= third.x && first.y <= third.y ? 0 : 3;
    else
        topLeft = second.x <= third.x && second.y <= third.y ? 2 : 3;
    int bottomRight = 3;
    if (first.x >= second.x && first.y >= second.y)
        bottomRight = first.x >= third.x && first.y >= third.y ? 0 : 3;
    else
        bottomRight = second.x >= third.x && second.y >= third.y ? 2 : 3;
    const auto another = [&](std::array<int, 3> of) {
        for (const int corner : of) {
            if (corner != topLeft && corner != bottomRight)
                return corner;
        }
        return of[2];
    };
    const auto square = [&](int corner) {
        const Vec2 from = at(topLeft);
        const Vec2 to = at(bottomRight);
        const Vec2 other = at(corner);
        return (from.x == other.x && to.y == other.y) || (from.y == other.y && to.x == other.x);
    };
    const int inThisTriangle = another({0, 2, 3});
    const int inTheOther = another({0, 1, 2});
    const Color color = corners[topLeft].color;
    if (!square(inThisTriangle) || !square(inTheOther) || corners[bottomRight].color != color ||
        corners[inThisTriangle].color != color || corners[inTheOther].color != color)
        return {.drawn = SoftwareShape::Drawn::AsTriangles};

    const float textureWidth = static_cast<float>(width);
    const float textureHeight = static_cast<float>(height);
    const Vertex& from = corners[topLeft];
    const Vertex& to = corners[bottomRight];
    const auto sourceX = static_cast<int>(from.source.x * textureWidth);
    const auto sourceY = static_cast<int>(from.source.y * textureHeight);
    const SoftwareShape copied{
        .drawn = SoftwareShape::Drawn::Copied,
        .source = {sourceX, sourceY,
                   static_cast<int>(to.source.x * textureWidth - static_cast<float>(sourceX)),
                   static_cast<int>(to.source.y * textureHeight - static_cast<float>(sourceY))},
        .target = {static_cast<int>(from.position.x), static_cast<int>(from.position.y),
                   static_cast<int>(to.position.x - from.position.x),
                   static_cast<int>(to.position.y - from.position.y)},
    };
    if (copied.source[2] <= 0 || copied.source[3] <= 0)
        return {};
    return copied;
}

} // namespace quillomo
