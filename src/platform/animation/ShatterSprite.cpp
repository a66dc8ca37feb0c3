/*
 * Cuts a picture into a grid of squares and throws them outwards. One tween drives `progress_`
 * from 0 to 1, after which the node removes itself; each draw computes the fragments anew from
 * that progress and their numbers, so no fragment has state of its own.
 */
#include "platform/animation/ShatterSprite.h"

#include "platform/animation/Scatter.h"
#include "platform/graphics/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Action.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace quillomo {
namespace {

/// How many times its distance from the centre a fragment flies, at the least and at the most.
constexpr float LEAST_SPREAD = 1;
constexpr float MOST_SPREAD = 4;
constexpr float STRAY = 50;
constexpr float LIFT = 70;
constexpr float FALL = 520;
constexpr float MOST_SPIN = 900;
/// The share of the time that the first fragments to vanish last.
constexpr float SHORTEST_LIFE = 0.45F;

} // namespace

ShatterSprite::ShatterSprite(Resources& resources, const std::string& picture, float sideLen, float initScale)
    : picture_(resources.picture(picture)), side_(std::max(sideLen, 1.0F)), nearestScale_(initScale) {
    runAction(act::sequence({act::tween(SECONDS, 0, 1,
                                        [this](float progress) {
                                            progress_ = progress;
                                            markChanged();
                                        }),
                             act::removeSelf()}));
}

void ShatterSprite::draw(Renderer& renderer, const DrawState& state) const {
    const Rect whole(picture_.size());
    // Rounded up, so that a remainder gets fragments too: a width of 100 with a side of 30 gives 4
    // columns, the last cut to 10 by the intersection.
    const auto columns = static_cast<unsigned>(std::ceil(whole.width / side_));
    const auto rows = static_cast<unsigned>(std::ceil(whole.height / side_));
    for (unsigned number = 0; number < columns * rows; ++number) {
        const Vec2 corner = Vec2(number % columns, number / columns) * side_;
        drawFragment(renderer, state, whole.intersection({corner.x, corner.y, side_, side_}), number);
    }
}

void ShatterSprite::drawFragment(Renderer& renderer, const DrawState& state, const Rect& part,
                                 unsigned number) const {
    // The fixed seed makes equal grids break up alike; the order of the draws below decides which
    // trait gets which number.
    Scatter scatter(1, number);
    const float spent = progress_ / glm::mix(SHORTEST_LIFE, 1.0F, scatter.share());
    if (spent >= 1)
        return;
    const Vec2 home = (part.centre() - picture_.size().centre()) * Vec2(1, -1);
    const Vec2 stray{scatter.swing() * STRAY, scatter.swing() * STRAY + LIFT};
    const Vec2 reach = home * glm::mix(LEAST_SPREAD, MOST_SPREAD, scatter.share()) + stray;
    // Starts at 0, so that the picture is whole at first, and slows down: 0.63 of the way is flown
    // at a progress of 0.2.
    const float flown = 1 - std::exp(-5 * progress_);
    const Vec2 position = home + reach * flown - Vec2(0, FALL * progress_ * progress_);

    // The sixth power keeps large fragments rare: a share of 0.5 gives 0.016, one of 0.9 gives
    // 0.53.
    const float nearness = std::pow(scatter.share(), 6.0F);
    const float scale = glm::mix(1.0F, nearestScale_, nearness * flown) * (1 - spent * spent * spent);
    const Transform placed(position, Vec2(scale), scatter.swing() * MOST_SPIN * progress_,
                           part.size().centre());
    renderer.drawFrame(picture_.cropped(part), Rect(part.size()), state.transform * placed, state.color);
}

} // namespace quillomo
