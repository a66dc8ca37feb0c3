/*
 * Draws a jagged, glowing bolt whose shape changes several times a second and which fades out at
 * the end. The constructor starts a tween that moves age_ on and then removes the node. The points
 * are not stored: draw builds a path for each band from the end points, the strand and the age, so
 * bands of one strand get theirs from the same values and lie on each other.
 */
#include "platform/animation/LightningBolt.h"

#include "platform/animation/Scatter.h"
#include "platform/graphics/Renderer.h"
#include "platform/scene/Action.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace quillomo {
namespace {

constexpr float SEGMENT_LENGTH = 22;
constexpr float JAG = 15;
constexpr float SHAPES_PER_SECOND = 18;
/// The share of its time in which the bolt dies away.
constexpr float FADING_SHARE = 0.3F;

/// A band along one of the bolt's strands, which fades from its middle to its edges.
struct Band {
    unsigned strand;
    float halfWidth;
    Color color;
};

// Painted in this order, from the wide glow to the narrow white core. The thin second strand lies
// above the glow and below the core.
constexpr std::array BANDS{Band{0, 22, {70, 90, 255, 170}}, Band{1, 4, {190, 240, 255}},
                           Band{0, 10, {120, 225, 255}}, Band{0, 5, WHITE}, Band{0, 3, WHITE}};

void drawBand(Renderer& renderer, const Transform& transform, const std::vector<Vec2>& path, Vec2 across,
              Color color) {
    const auto edge = [&](std::size_t i, float side) {
        const bool isEnd = i == 0 || i + 1 == path.size();
        // The band narrows to a third at both tips. Only the middle line keeps the colour's alpha.
        return Renderer::Vertex{transform.apply(path[i] + across * (isEnd ? side / 3 : side)),
                                side == 0 ? color : color.withAlpha(0)};
    };
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        // Two quads per segment, one on each side of the middle line.
        for (const float side : {-1.0F, 1.0F})
            renderer.drawQuad(nullptr, {edge(i, 0), edge(i + 1, 0), edge(i + 1, side), edge(i, side)});
    }
}

} // namespace

LightningBolt::LightningBolt(Vec2 from, Vec2 to, double seconds)
    : from_(from), to_(to), seconds_(static_cast<float>(seconds)) {
    // The value runs up to the duration itself, so age_ is in seconds.
    runAction(act::sequence({act::tween(seconds, 0, seconds_,
                                        [this](float age) {
                                            age_ = age;
                                            markChanged();
                                        }),
                             act::removeSelf()}));
}

Vec2 LightningBolt::across() const {
    // Needs two different points, as a vector of length 0 has no direction. From (0, 0) to (100,
    // 0) it gives (0, 1).
    return glm::normalize(Vec2(from_.y - to_.y, to_.x - from_.x));
}

std::vector<Vec2> LightningBolt::path(unsigned strand) const {
    // Made positive, because converting a negative float to an unsigned integer is undefined.
    const auto place = static_cast<std::uint32_t>(std::abs(from_.x * 31 + from_.y));
    Scatter scatter(place + strand, static_cast<std::uint32_t>(age_ * SHAPES_PER_SECOND));
    // A distance of 100 gives 5 + 1 = 6 segments, so 5 points between the ends. There are at least
    // two segments for different ends.
    const float segments = std::ceil(glm::distance(from_, to_) / SEGMENT_LENGTH) + 1;
    std::vector<Vec2> points{from_};
    float side = scatter.swing() < 0 ? -1 : 1;
    for (int i = 1; i < static_cast<int>(segments); ++i) {
        const float along = (static_cast<float>(i) + scatter.swing() / 3) / segments;
        side = -side;
        // The sides alternate. A swing of 0 puts the point 7.5 off the line, one of 1 puts it 18
        // off, and one of -1 puts it 3 off on the other side.
        points.push_back(glm::mix(from_, to_, along) +
                         across() * (side * JAG * (scatter.swing() * 0.7F + 0.5F)));
    }
    points.push_back(to_);
    return points;
}

void LightningBolt::draw(Renderer& renderer, const DrawState& state) const {
    // Also returns for a duration of 0, before the division by it.
    if (from_ == to_ || age_ >= seconds_)
        return;
    // A bolt of one second has full strength up to 0.7 and half of it at 0.85.
    const float strength = std::min((1 - age_ / seconds_) / FADING_SHARE, 1.0F);
    const Color fading = state.color * WHITE.withAlpha(static_cast<int>(255 * strength));
    for (const Band& band : BANDS)
        drawBand(renderer, state.transform, path(band.strand), across() * band.halfWidth,
                 band.color * fading);
}

} // namespace quillomo
