/*
 * Predicts how SDL's software renderer will draw a textured quad, and adjusts or hashes quads
 * accordingly. softwareShapeOf repeats SDL's choice between copying a rectangle and drawing
 * triangles, and mixedDrawnPixels hashes the whole pixels that follow from that choice.
 * inWholePixels and cutForSdlSums instead change corners: one rounds upright quads, the other
 * halves quads whose sums would overflow. Nothing is kept between calls, and all of it relies on
 * corners running round the shape, with the triangles meeting along the diagonal from 0 to 2.
 */
#include "platform/graphics/SoftwareShapes.h"

#include "platform/graphics/ShapeHash.h"
#include "platform/graphics/SoftwareBlitter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace quillomo {
namespace {

/// Whether the corners make a rectangle with sides along the axes, in their order round it.
bool isUpright(const Quad& corners) {
    const auto at = [&](int corner) { return corners[corner].position; };
    // The first case has side 0 to 1 level, the second has it vertical, so quarter turns and
    // mirrored shapes count too. The comparison is exact: a corner that is off by the smallest
    // fraction makes the shape not upright.
    return (at(0).y == at(1).y && at(2).y == at(3).y && at(0).x == at(3).x && at(1).x == at(2).x) ||
           (at(0).x == at(1).x && at(2).x == at(3).x && at(0).y == at(3).y && at(1).y == at(2).y);
}

// Halves of a colour step round up, so 0 and 255 give 128. The result does not depend on which end
// comes first, so two pieces that share a side get the same corner on it.
Vertex midway(const Vertex& one, const Vertex& two) {
    const auto between = [](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>((static_cast<int>(a) + static_cast<int>(b) + 1) / 2);
    };
    return {(one.position + two.position) * 0.5F,
            {between(one.color.r, two.color.r), between(one.color.g, two.color.g),
             between(one.color.b, two.color.b), between(one.color.a, two.color.a)},
            (one.source + two.source) * 0.5F};
}

/// Adds the shape's four corners, or those of the pieces that halving it makes, while `splits` holds for any
/// piece and they are more than a pixel across. Each time every piece is cut alike, across the longer sides,
/// so that neighbours share their corners: a corner in the middle of another piece's side would move off it
/// once SDL cuts the fractions off both, and leave a seam. Each piece keeps the shape's turn.
template <typename Splits>
void halveWhile(const Splits& splits, const Vertex* shape, std::vector<Vertex>& pieces) {
    std::vector<Vertex> cut(shape, shape + 4);
    std::vector<Vertex> halved;
    for (;;) {
        // Only the first piece is measured, and its longer side decides the cut for all. In a
        // parallelogram every piece has the same sides, so a shape of 100 by 40 goes to 50 by 40,
        // then 25 by 40, then 25 by 20.
        const Vec2 side = cut[1].position - cut[0].position;
        const Vec2 end = cut[3].position - cut[0].position;
        bool anySplits = false;
        for (std::size_t piece = 0; piece < cut.size() && !anySplits; piece += 4)
            anySplits = splits(&cut[piece]);
        // This also bounds the work: the number of pieces doubles each time round, and a shape for
        // which `splits` never turns false still stops once the longer side is under 2.
        if (!anySplits || std::max(std::hypot(side.x, side.y), std::hypot(end.x, end.y)) < 2)
            break;
        const bool alongSide = std::hypot(side.x, side.y) >= std::hypot(end.x, end.y);
        halved.clear();
        for (std::size_t piece = 0; piece < cut.size(); piece += 4) {
            const Vertex* corner = &cut[piece];
            if (alongSide) {
                const Vertex top = midway(corner[0], corner[1]);
                const Vertex bottom = midway(corner[3], corner[2]);
                // Both halves list their corners from the same place and in the same direction as
                // the whole, so the diagonal from 0 to 2, along which SDL's triangles meet, keeps
                // its slant.
                halved.insert(halved.end(),
                              {corner[0], top, bottom, corner[3], top, corner[1], corner[2], bottom});
            } else {
                const Vertex right = midway(corner[1], corner[2]);
                const Vertex left = midway(corner[0], corner[3]);
                halved.insert(halved.end(),
                              {corner[0], corner[1], right, left, left, right, corner[2], corner[3]});
            }
        }
        cut.swap(halved);
    }
    pieces.insert(pieces.end(), cut.begin(), cut.end());
}

} // namespace

// As SDL 2's SDL_SW_RenderGeometryRaw decides, on the corners as they are and in its order.
SoftwareShape softwareShapeOf(const Quad& corners, SDL_Texture* texture) {
    constexpr float FAR_OUT = 1e9F; // Past this, cutting off the fraction is no longer defined.
    int width = 0;
    int height = 0;
    // A missing texture, one that cannot be queried, or a corner too far out gives the default,
    // Otherwise. The casts to int below and in mixedDrawnPixels rely on this limit for positions.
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
    // Only the triangle 0, 2, 3 is searched. For corners (0,0), (10,0), (10,10), (0,10) this finds
    // 0 as top left and 2 as bottom right. With the corners mirrored to (10,0), (0,0), (0,10),
    // (10,10) it finds 2 and 3, and the test for right angles below then fails, so that shape goes
    // as triangles.
    if (first.x <= second.x && first.y <= second.y)
        topLeft = first.x <= third.x && first.y <= third.y ? 0 : 3;
    else
        topLeft = second.x <= third.x && second.y <= third.y ? 2 : 3;
    int bottomRight = 3;
    if (first.x >= second.x && first.y >= second.y)
        bottomRight = first.x >= third.x && first.y >= third.y ? 0 : 3;
    else
        bottomRight = second.x >= third.x && second.y >= third.y ? 2 : 3;
    // The corner of a triangle that is neither top left nor bottom right. At most two of the three
    // are taken, so one is left; if two are left, the earlier in the list wins.
    const auto another = [&](std::array<int, 3> of) {
        for (const int corner : of) {
            if (corner != topLeft && corner != bottomRight)
                return corner;
        }
        return of[2];
    };
    // Whether the corner completes a right angle between top left and bottom right, so that it is
    // one of the other two corners of an upright rectangle.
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
    // The source's size is measured from its cut start, but the target's from its exact one. From
    // 10.6 to 20.4, a source starts at 10 and is 10 long, as 10.4 is cut, while a target starts at
    // 10 and is 9 long, as 9.8 is cut.
    const SoftwareShape copied{
        .drawn = SoftwareShape::Drawn::Copied,
        .source = {sourceX, sourceY,
                   static_cast<int>(to.source.x * textureWidth - static_cast<float>(sourceX)),
                   static_cast<int>(to.source.y * textureHeight - static_cast<float>(sourceY))},
        .target = {static_cast<int>(from.position.x), static_cast<int>(from.position.y),
                   static_cast<int>(to.position.x - from.position.x),
                   static_cast<int>(to.position.y - from.position.y)},
    };
    // This also catches a shape whose corners all lie on one point: top left and bottom right are
    // then the same corner, and the source has no size.
    if (copied.source[2] <= 0 || copied.source[3] <= 0)
        return {};
    return copied;
}

Quad inWholePixels(const Quad& pixels) {
    if (!isUpright(pixels))
        return pixels;
    Quad whole = pixels;
    for (Vertex& vertex : whole)
        vertex.position = {std::round(vertex.position.x), std::round(vertex.position.y)};
    // Corners 0 and 2 are opposite.
    const bool hasSize =
        whole[0].position.x != whole[2].position.x && whole[0].position.y != whole[2].position.y;
    // A side from 10.1 to 10.4 would round to 10 at both ends and vanish, so the exact corners are
    // returned. One from 10.4 to 10.6 becomes 10 to 11.
    return hasSize ? whole : pixels;
}

bool cutForSdlSums(const Vertex* corners, std::size_t shapes, int textureWidth, int textureHeight,
                   std::vector<Vertex>& pieces) {
    const auto overflows = [&](const Vertex* shape) {
        return SoftwareBlitter::drawnAsTriangles(shape) && SoftwareBlitter::cornersLieNear(shape) &&
               SoftwareBlitter::overflowsSdlSums(shape, textureWidth, textureHeight);
    };
    bool anyOverflows = false;
    for (std::size_t shape = 0; shape < shapes && !anyOverflows; ++shape)
        anyOverflows = overflows(corners + 4 * shape);
    if (!anyOverflows)
        return false;
    // The corners must not lie in `pieces`, which is emptied before they are read. Shapes that do
    // not overflow are added whole, in their place, so the order of drawing stays the same.
    pieces.clear();
    for (std::size_t shape = 0; shape < shapes; ++shape)
        halveWhile(overflows, corners + 4 * shape, pieces);
    return true;
}

// The first number mixed in, 1, 2 or 0, keeps the three ways of drawing apart. Of the texture only
// its size has a say, so a caller that must tell textures apart has to mix that in itself.
std::uint64_t mixedDrawnPixels(std::uint64_t hash, const Quad& pixels, SDL_Texture* texture) {
    const SoftwareShape shape = softwareShapeOf(pixels, texture);
    switch (shape.drawn) {
    case SoftwareShape::Drawn::Copied:
        // One corner's colour is enough, as a shape is only Copied if all four are the same.
        return mixed(mixed(mixed(mixed(hash, 1), pixels[0].color), shape.source), shape.target);
    case SoftwareShape::Drawn::AsTriangles: {
        int width = 0;
        int height = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        hash = mixed(hash, 2);
        for (const Vertex& corner : pixels) {
            hash = mixed(mixed(hash, corner.color),
                         std::array{static_cast<int>(corner.position.x), static_cast<int>(corner.position.y),
                                    static_cast<int>(corner.source.x * static_cast<float>(width)),
                                    static_cast<int>(corner.source.y * static_cast<float>(height))});
        }
        return hash;
    }
    case SoftwareShape::Drawn::Otherwise:
        break;
    }
    // The exact corners count here, so shapes that differ by a fraction of a pixel hash
    // differently.
    return mixed(mixed(hash, 0), pixels);
}

} // namespace quillomo
