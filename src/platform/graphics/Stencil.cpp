/*
 * Works out in software which pixels the parallelograms of a clip cover. mark takes each shape in
 * turn, maps the middle of each pixel back into it and, if it has a texture, compares the opacity
 * found there with the threshold. Shapes hold plain pointers, so their textures must outlive the
 * last call of mark.
 */
#include "platform/graphics/Stencil.h"

#include "platform/graphics/Texture.h"

#include <algorithm>
#include <cmath>

namespace quillomo {
namespace {

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// From 0 to 1, blended between the four nearest pixels.
float opacityAt(const Image& image, Vec2 point) {
    // Pixel middles lie at halves, so 2.5 is pixel 2 alone and 3.0 is halfway between 2 and 3.
    // Points past the border take its pixels. The image must not be empty, or the limits would
    // cross.
    const float x = std::clamp(point.x - 0.5F, 0.F, static_cast<float>(image.width() - 1));
    const float y = std::clamp(point.y - 0.5F, 0.F, static_cast<float>(image.height() - 1));
    const int left = static_cast<int>(x);
    const int top = static_cast<int>(y);
    const auto inRow = [&](int row) {
        const float near = image.at(left, row).a;
        const float far = image.at(std::min(left + 1, image.width() - 1), row).a;
        return near + (far - near) * (x - static_cast<float>(left));
    };
    const float upper = inRow(top);
    return (upper + (inRow(std::min(top + 1, image.height() - 1)) - upper) * (y - static_cast<float>(top))) /
           255;
}

} // namespace

Rect boundsOf(const Renderer::Quad& quad) {
    return Rect::around({quad[0].position, quad[1].position, quad[2].position, quad[3].position});
}

float areaOf(const Renderer::Quad& quad) {
    // The cross products of neighbouring corners add up to twice the area, signed by direction: a
    // rectangle of 2 by 3 gives 12, so 6.
    float twice = 0;
    for (std::size_t corner = 0; corner < quad.size(); ++corner) {
        const Vec2 one = quad[corner].position;
        const Vec2 next = quad[(corner + 1) % quad.size()].position;
        twice += one.x * next.y - next.x * one.y;
    }
    return std::abs(twice) / 2;
}

Rect Stencil::bounds() const {
    Rect all = shapes_.empty() ? Rect() : boundsOf(shapes_.front().quad);
    for (const Shape& shape : shapes_)
        all = all.united(boundsOf(shape.quad));
    return all;
}

void Stencil::mark(Image& image, const Rect& area, float threshold, int alpha) const {
    for (const auto& [texture, quad] : shapes_) {
        const Vec2 across = quad[1].position - quad[0].position;
        const Vec2 along = quad[3].position - quad[0].position;
        // Zero for a shape squashed to a line, which is skipped before anything divides by it.
        const float surface = cross(across, along);
        const Image* picture = texture ? &texture->pixels() : nullptr;
        if (surface == 0 || (picture && picture->isEmpty()))
            continue;

        const auto covers = [&, &corners = quad](Vec2 pixel) {
            const Vec2 offset = pixel - corners[0].position;
            // Solves offset = u * across + v * along. The sign of `surface` cancels out, so either
            // winding works.
            const float u = cross(offset, along) / surface;
            const float v = cross(across, offset) / surface;
            if (u < 0 || u > 1 || v < 0 || v > 1)
                return false;
            const Vec2 origin = corners[0].source;
            return !picture || opacityAt(*picture, origin + (corners[1].source - origin) * u +
                                                       (corners[3].source - origin) * v) > threshold;
        };

        const Rect part = boundsOf(quad).intersection(area);
        // Truncation may start a pixel early, which covers then rejects.
        for (int y = static_cast<int>(part.y - area.y); y < image.height() && area.y + y < part.maxY(); ++y) {
            for (int x = static_cast<int>(part.x - area.x); x < image.width() && area.x + x < part.maxX();
                 ++x) {
                if (covers({area.x + x + 0.5F, area.y + y + 0.5F}))
                    image.at(x, y).a = static_cast<std::uint8_t>(alpha);
            }
        }
    }
}

} // namespace quillomo
