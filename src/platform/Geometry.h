#pragma once

#include <glm/mat3x2.hpp>
#include <glm/vec2.hpp>

#include <cstdint>
#include <initializer_list>
#include <type_traits>

namespace quillomo {

/// A point or an offset, in points. The y axis points up.
using Vec2 = glm::vec2;

template <typename T>
concept Arithmetic = std::is_arithmetic_v<T>;

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Arithmetic auto w, Arithmetic auto h)
        : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    [[nodiscard]] bool isEmpty() const { return width <= 0 || height <= 0; }

    /// The point at the given fractions of the width and the height.
    [[nodiscard]] Vec2 at(float fx, float fy) const { return {width * fx, height * fy}; }
    [[nodiscard]] Vec2 centre() const { return at(0.5F, 0.5F); }

    bool operator==(const Size&) const = default;
};

/// On screen (x, y) is the lower left corner; in a picture's pixels it is the upper left one.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(Arithmetic auto left, Arithmetic auto bottom, Arithmetic auto w, Arithmetic auto h)
        : x(static_cast<float>(left)), y(static_cast<float>(bottom)), width(static_cast<float>(w)),
          height(static_cast<float>(h)) {}
    constexpr explicit Rect(Size size) : width(size.width), height(size.height) {}

    /// The smallest rectangle that holds the points.
    [[nodiscard]] static Rect around(std::initializer_list<Vec2> points);

    [[nodiscard]] float maxX() const { return x + width; }
    [[nodiscard]] float maxY() const { return y + height; }
    [[nodiscard]] Size size() const { return {width, height}; }
    [[nodiscard]] Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] bool contains(Vec2 p) const {
        return p.x >= x && p.x <= maxX() && p.y >= y && p.y <= maxY();
    }
    /// Whether all of the other lies inside this one.
    [[nodiscard]] bool holds(const Rect& inner) const {
        return inner.x >= x && inner.y >= y && inner.maxX() <= maxX() && inner.maxY() <= maxY();
    }
    [[nodiscard]] Rect intersection(const Rect& other) const;
    /// The smallest rectangle that holds both.
    [[nodiscard]] Rect united(const Rect& other) const;
    /// The smallest rectangle with whole-numbered corners that holds it.
    [[nodiscard]] Rect roundedOut() const;

    bool operator==(const Rect&) const = default;
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    /// From 0xRRGGBB.
    [[nodiscard]] static constexpr Color hex(std::uint32_t rgb) {
        return {static_cast<std::uint8_t>(rgb >> 16U), static_cast<std::uint8_t>(rgb >> 8U),
                static_cast<std::uint8_t>(rgb)};
    }

    [[nodiscard]] constexpr Color withAlpha(int alpha) const {
        return {r, g, b, static_cast<std::uint8_t>(alpha)};
    }

    /// Each channel multiplied by the other colour's.
    [[nodiscard]] Color operator*(Color other) const;
    /// The colour multiplied by its own alpha, rounded as `operator*` rounds. Whole pictures go through it,
    /// so red and blue are worked out side by side in the halves of one word.
    [[nodiscard]] constexpr Color premultiplied() const {
        constexpr std::uint32_t HALVES = 0x00FF00FFU;
        constexpr std::uint32_t HALF_OF_EACH = 0x00800080U;
        constexpr std::uint32_t HALF = 0x80U;
        constexpr unsigned BYTE = 8;
        constexpr unsigned WORD_HALF = 16;
        const std::uint32_t alpha = a;
        std::uint32_t redBlue = (r | static_cast<std::uint32_t>(b) << WORD_HALF) * alpha + HALF_OF_EACH;
        redBlue = (redBlue + (redBlue >> BYTE & HALVES)) >> BYTE;
        std::uint32_t green = g * alpha + HALF;
        green = (green + (green >> BYTE)) >> BYTE;
        return {static_cast<std::uint8_t>(redBlue), static_cast<std::uint8_t>(green),
                static_cast<std::uint8_t>(redBlue >> WORD_HALF), a};
    }

    bool operator==(const Color&) const = default;
};

inline constexpr Color WHITE{255, 255, 255};
inline constexpr Color BLACK{0, 0, 0};

[[nodiscard]] Color mix(Color from, Color to, float progress);

/// The usual anchors, as fractions of a node's size.
namespace anchors {
inline constexpr Vec2 BOTTOM_LEFT{0, 0}, BOTTOM{0.5, 0}, BOTTOM_RIGHT{1, 0};
inline constexpr Vec2 LEFT{0, 0.5}, CENTRE{0.5, 0.5}, RIGHT{1, 0.5};
inline constexpr Vec2 TOP_LEFT{0, 1}, TOP{0.5, 1}, TOP_RIGHT{1, 1};
} // namespace anchors

/// An affine map of the plane.
class Transform {
public:
    Transform() = default;

    /// Scales, turns clockwise by `degrees`, and puts the point `pivot` at `position`.
    Transform(Vec2 position, Vec2 scale, float degrees = 0, Vec2 pivot = {0, 0});

    [[nodiscard]] Vec2 apply(Vec2 point) const;

    /// The smallest upright rectangle that holds the mapped one.
    [[nodiscard]] Rect apply(const Rect& rect) const;

    /// The map that applies `inner` first and this one second.
    [[nodiscard]] Transform operator*(const Transform& inner) const;

    /// A map that flattens the plane has no inverse; the result then sends every point far away.
    [[nodiscard]] Transform inverse() const;
    bool operator==(const Transform&) const = default;

    /// The factor by which the x axis is stretched.
    [[nodiscard]] float stretch() const;

private:
    [[nodiscard]] Vec2 applyToOffset(Vec2 offset) const;

    glm::mat3x2 matrix_{1, 0, 0, 1, 0, 0};
};

} // namespace quillomo
