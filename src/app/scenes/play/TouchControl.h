#pragma once

#include "app/rules/field/TouchSteering.h"

#include <optional>

namespace quillomo {

class FallControl;
class PropMode;
struct PlayContext;
struct Touch;

/// Hands the touches on the field to the falling group, or to the item that waits for a target.
class TouchControl {
public:
    TouchControl(PlayContext& play, FallControl& fall, PropMode& propMode);

    // The tutorial calls these too, with points of its own making.

    void onTouchBegan(FieldPoint point);
    void onTouchMoved(FieldPoint point);
    void onTouchEnded();

    /// Whether the finger would drop the group if it were lifted now.
    [[nodiscard]] bool isSwiping() const { return isSteering() && steering_->isSwiping(); }

private:
    void handle(const Touch& touch);
    [[nodiscard]] bool isSteering() const;

    PlayContext& play_;
    FallControl& fall_;
    PropMode& propMode_;
    /// Only a touch that began by steering has one; the rest of any other is ignored.
    std::optional<TouchSteering> steering_;
    /// The fall in which the touch began. A finger that rests on the screen does not act on the next group.
    int steeredFall_ = 0;
};

} // namespace quillomo
