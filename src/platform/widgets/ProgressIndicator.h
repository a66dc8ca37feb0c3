#pragma once

#include "platform/nodes/Sprite.h"

#include <array>

namespace quillomo {

/// A picture of which only a share is shown. It keeps the whole picture's size.
class ProgressIndicator : public Sprite {
public:
    /// `Clockwise` sweeps round the centre from twelve o'clock.
    enum class Fill { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise };

    ProgressIndicator(Resources& resources, const std::string& picture, Fill fill = Fill::LeftToRight);

    /// Kept within 0 to 100; at first 0.
    void setPercent(float percent);
    [[nodiscard]] float percent() const { return percent_; }

protected:
    void draw(Renderer& renderer, const DrawState& state) const override;

private:
    void drawBar(Renderer& renderer, const DrawState& state) const;
    void drawSweep(Renderer& renderer, const DrawState& state) const;
    /// The corners are fractions of the picture.
    void drawPart(Renderer& renderer, const DrawState& state, const std::array<Vec2, 4>& corners) const;

    Fill fill_;
    float percent_ = 0;
};

namespace act {

/// To be run on a `ProgressIndicator`.
[[nodiscard]] Action progressTo(double seconds, float percent);

} // namespace act

} // namespace quillomo
