/*
 * Draws a share of a picture as a bar or as a clockwise sweep. Both describe their shape in
 * fractions of the picture, counted from its lower left corner, and hand it to drawPart. That maps
 * the same fractions to the node and to the texture, so the picture is cut off rather than
 * squeezed.
 */
#include "platform/widgets/ProgressIndicator.h"

#include "platform/graphics/Renderer.h"
#include "platform/scene/Action.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quillomo {
namespace {

/// Where a hand meets the rim of the unit square after this share of a turn from twelve o'clock.
Vec2 rimAt(float turns) {
    const float angle = 2 * std::numbers::pi_v<float> * turns;
    const Vec2 direction{std::sin(angle), std::cos(angle)};
    // Dividing by twice the larger part brings the direction to the square's side: no turn gives
    // (0.5, 1), an eighth the corner (1, 1) and a quarter (1, 0.5).
    return anchors::CENTRE + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
}

} // namespace

ProgressIndicator::ProgressIndicator(Resources& resources, const std::string& picture, Fill fill)
    : Sprite(resources, picture), fill_(fill) {}

void ProgressIndicator::setPercent(float percent) {
    // The comparison is false for NaN too, which becomes 0.
    const float kept = percent > 0 ? std::min(percent, 100.F) : 0;
    if (kept != percent_) {
        percent_ = kept;
        markChanged();
    }
}

void ProgressIndicator::draw(Renderer& renderer, const DrawState& state) const {
    if (!frame())
        return;
    if (fill_ == Fill::Clockwise)
        drawSweep(renderer, state);
    else
        drawBar(renderer, state);
}

void ProgressIndicator::drawBar(Renderer& renderer, const DrawState& state) const {
    const float share = percent_ / 100;
    // At 30 percent, LeftToRight spans x from 0 to 0.3 and RightToLeft from 0.7 to 1.
    const Vec2 low{fill_ == Fill::RightToLeft ? 1 - share : 0, fill_ == Fill::TopToBottom ? 1 - share : 0};
    const Vec2 high{fill_ == Fill::LeftToRight ? share : 1, fill_ == Fill::BottomToTop ? share : 1};
    drawPart(renderer, state, {{{low.x, high.y}, high, {high.x, low.y}, low}});
}

void ProgressIndicator::drawSweep(Renderer& renderer, const DrawState& state) const {
    const float share = percent_ / 100;
    const auto rim = [share](int eighths) { return rimAt(std::min(share, static_cast<float>(eighths) / 8)); };
    // One quad for each quarter begun, with the picture's corner as its middle rim point. At 30
    // percent the first covers a full quarter; in the second the last two rim points both stop at
    // 0.3.
    for (int eighths = 0; static_cast<float>(eighths) < 8 * share; eighths += 2)
        drawPart(renderer, state, {anchors::CENTRE, rim(eighths), rim(eighths + 1), rim(eighths + 2)});
}

void ProgressIndicator::drawPart(Renderer& renderer, const DrawState& state,
                                 const std::array<Vec2, 4>& corners) const {
    const Rect& region = frame().region;
    Renderer::Quad quad;
    std::ranges::transform(corners, quad.begin(), [&](Vec2 at) {
        // Texture y runs downwards, hence the subtraction from maxY.
        return Renderer::Vertex{state.transform.apply(size().at(at.x, at.y)),
                                state.color,
                                {region.x + region.width * at.x, region.maxY() - region.height * at.y}};
    });
    renderer.drawQuad(frame().texture.get(), quad);
}

Action act::progressTo(double seconds, float percent) {
    // The start value is read when begin is called, not when the action is made. On a node of
    // another type the cast throws std::bad_cast.
    return {.seconds = seconds, .begin = [percent](Node& node) -> Action::Apply {
                auto& indicator = dynamic_cast<ProgressIndicator&>(node);
                return [&indicator, percent, from = indicator.percent()](float progress) {
                    indicator.setPercent(std::lerp(from, percent, progress));
                };
            }};
}

} // namespace quillomo
