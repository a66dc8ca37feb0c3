#include "platform/graphics/OpaqueCover.h"

#include "platform/graphics/Texture.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace quillomo {
namespace {

/// Smaller covers hide too little to pay for asking whether they are opaque.
constexpr int LEAST_SIDE = 24;

} // namespace

PixelArea opaqueCoverOf(const Quad& pixels, Texture* texture, const Rect& clip) {
    constexpr float CLOSE = 0.001F;
    float minX = pixels[0].position.x;
    float minY = pixels[0].position.y;
    float maxX = minX;
    float maxY = minY;
    float sourceLeft = pixels[0].source.x;
    float sourceTop = pixels[0].source.y;
    float sourceRight = sourceLeft;
    float sourceBottom = sourceTop;
    for (const Vertex& corner : pixels) {
        minX = std::min(minX, corner.position.x);
        minY = std::min(minY, corner.position.y);
        maxX = std::max(maxX, corner.position.x);
        maxY = std::max(maxY, corner.position.y);
        sourceLeft = std::min(sourceLeft, corner.source.x);
        sourceTop = std::min(sourceTop, corner.source.y);
        sourceRight = std::max(sourceRight, corner.source.x);
        sourceBottom = std::max(sourceBottom, corner.source.y);
    }
    const Rect bounds(minX, minY, maxX - minX, maxY - minY);
    // Each corner of the rectangle once, with the texture's pixels the same way round.
    unsigned cornersMet = 0;
    for (const Vertex& corner : pixels) {
        if (corner.color.a != 255)
            return {};
        const bool left = std::abs(corner.position.x - bounds.x) < CLOSE;
        const bool right = std::abs(corner.position.x - bounds.maxX()) < CLOSE;
        const bool top = std::abs(corner.position.y - bounds.y) < CLOSE;
        const bool bottom = std::abs(corner.position.y - bounds.maxY()) < CLOSE;
        if (left == right || top == bottom)
            return {};
        if (texture && (corner.source.x != (left ? sourceLeft : sourceRight) ||
                        corner.source.y != (top ? sourceTop : sourceBottom)))
            return {};
        cornersMet |= 1U << ((left ? 0U : 1U) + (top ? 0U : 2U));
    }
    if (cornersMet != 0b1111 || (texture && (sourceLeft >= sourceRight || sourceTop >= sourceBottom)))
        return {};
    // Pixels wholly inside, and a pixel in from each side: SDL's software renderer cuts the fractions off the
    // corner and the size apart, which may end its shape a pixel short of them.
    // Worked out in floats, as the corners may lie far outside the clip.
    const auto left = static_cast<int>(std::max(std::ceil(bounds.x) + 1, std::ceil(clip.x)));
    const auto top = static_cast<int>(std::max(std::ceil(bounds.y) + 1, std::ceil(clip.y)));
    const auto right = static_cast<int>(std::min(std::floor(bounds.maxX()) - 1, std::floor(clip.maxX())));
    const auto bottom = static_cast<int>(std::min(std::floor(bounds.maxY()) - 1, std::floor(clip.maxY())));
    if (right - left < LEAST_SIDE || bottom - top < LEAST_SIDE)
        return {};
    if (!texture)
        return {left, top, right - left, bottom - top};
    const Rect source(sourceLeft, sourceTop, sourceRight - sourceLeft, sourceBottom - sourceTop);
    const std::optional<Rect> opaque = texture->opaqueRoundPart(source);
    if (!opaque)
        return {};
    if (*opaque == source)
        return {left, top, right - left, bottom - top};
    // The opaque part in pixels, each side that it leaves out moved in as the texture's pixels lie on them.
    const float across = bounds.width / (sourceRight - sourceLeft);
    const float down = bounds.height / (sourceBottom - sourceTop);
    const auto kept = [](float side, float was) { return std::abs(side - was) < CLOSE; };
    const float fromLeft =
        kept(opaque->x, sourceLeft) ? bounds.x : bounds.x + (opaque->x - sourceLeft) * across;
    const float fromTop = kept(opaque->y, sourceTop) ? bounds.y : bounds.y + (opaque->y - sourceTop) * down;
    const float toRight =
        kept(opaque->maxX(), sourceRight) ? bounds.maxX() : bounds.x + (opaque->maxX() - sourceLeft) * across;
    const float toBottom =
        kept(opaque->maxY(), sourceBottom) ? bounds.maxY() : bounds.y + (opaque->maxY() - sourceTop) * down;
    const auto partLeft = static_cast<int>(std::max(std::ceil(fromLeft) + 1, std::ceil(clip.x)));
    const auto partTop = static_cast<int>(std::max(std::ceil(fromTop) + 1, std::ceil(clip.y)));
    const auto partRight = static_cast<int>(std::min(std::floor(toRight) - 1, std::floor(clip.maxX())));
    const auto partBottom = static_cast<int>(std::min(std::floor(toBottom) - 1, std::floor(clip.maxY())));
    if (partRight - partLeft < LEAST_SIDE || partBottom - partTop < LEAST_SIDE)
        return {};
    return {partLeft, partTop, partRight - partLeft, partBottom - partTop};
}

} // namespace quillomo
