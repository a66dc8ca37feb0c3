#include "platform/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quillomo {
namespace {

/// The product of two channels, each from 0 to 255, rounded.
std::uint8_t times(int one, int two) {
    return static_cast<std::uint8_t>((one * two + 127) / 255);
}

} // namespace

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    return {left, bottom, std::max(0.F, std::min(maxX(), other.maxX()) - left),
            std::max(0.F, std::min(maxY(), other.maxY()) - bottom)};
}

Rect Rect::united(const Rect& other) const {
    return around({{x, y}, {maxX(), maxY()}, {other.x, other.y}, {other.maxX(), other.maxY()}});
}

Rect Rect::roundedOut() const {
    return around({{std::floor(x), std::floor(y)}, {std::ceil(maxX()), std::ceil(maxY())}});
}

Rect Rect::around(std::initializer_list<Vec2> points) {
    Vec2 low = *points.begin();
    Vec2 high = low;
    for (const Vec2 point : points) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Color Color::operator*(Color other) const {
    return {times(r, other.r), times(g, other.g), times(b, other.b), times(a, other.a)};
}

Color mix(Color from, Color to, float progress) {
    const auto between = [progress](float one, float two) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(one + (two - one) * progress, 0.F, 255.F)));
    };
    return {between(from.r, to.r), between(from.g, to.g), between(from.b, to.b), between(from.a, to.a)};
}

Transform::Transform(Vec2 position, Vec2 scale, float degrees, Vec2 pivot) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = degrees == 0 ? 1 : std::cos(radians);
    const float sine = degrees == 0 ? 0 : std::sin(radians);
    matrix_[0] = {cosine * scale.x, -sine * scale.x};
    matrix_[1] = {sine * scale.y, cosine * scale.y};
    matrix_[2] = position - applyToOffset(pivot);
}

Vec2 Transform::applyToOffset(Vec2 offset) const {
    return matrix_[0] * offset.x + matrix_[1] * offset.y;
}

Vec2 Transform::apply(Vec2 point) const {
    return applyToOffset(point) + matrix_[2];
}

Rect Transform::apply(const Rect& rect) const {
    return Rect::around({apply(Vec2{rect.x, rect.y}), apply(Vec2{rect.maxX(), rect.y}),
                         apply(Vec2{rect.x, rect.maxY()}), apply(Vec2{rect.maxX(), rect.maxY()})});
}

Transform Transform::operator*(const Transform& inner) const {
    Transform product;
    product.matrix_ = {applyToOffset(inner.matrix_[0]), applyToOffset(inner.matrix_[1]),
                       apply(inner.matrix_[2])};
    return product;
}

Transform Transform::inverse() const {
    constexpr float FAR_AWAY = 1e9F;
    const float determinant = matrix_[0].x * matrix_[1].y - matrix_[1].x * matrix_[0].y;
    if (determinant == 0)
        return {{FAR_AWAY, FAR_AWAY}, {0, 0}};

    Transform inverted;
    inverted.matrix_[0] = Vec2{matrix_[1].y, -matrix_[0].y} / determinant;
    inverted.matrix_[1] = Vec2{-matrix_[1].x, matrix_[0].x} / determinant;
    inverted.matrix_[2] = -inverted.applyToOffset(matrix_[2]);
    return inverted;
}

float Transform::stretch() const {
    return std::hypot(matrix_[0].x, matrix_[0].y);
}

} // namespace quillomo
