#pragma once

#include "platform/nodes/Sprite.h"

namespace quillomo {

/// A push button. Its own size is 0 x 0: the picture is centred on its origin, and so children are placed
/// from the picture's centre. The anchor moves only the picture. The children fade with the button.
class Button : public Node {
public:
    Button(Resources& resources, const std::string& picture);

    [[nodiscard]] Sprite& face() const { return *face_; }
    [[nodiscard]] Rect contentRect() const override;

    /// Called, in the order of adding, when a press is released over the button.
    void onClick(Callback handler);
    void onPress(Callback handler);
    /// Called when a press ends in any way, before the click.
    void onRelease(Callback handler);

    /// A disabled button lets touches through.
    void setEnabled(bool enabled) { setTouchEnabled(enabled); }
    [[nodiscard]] bool isEnabled() const { return isTouchEnabled(); }
    [[nodiscard]] bool isPressed() const { return pressed_; }

    /// The size at which the button is drawn while pressed, as a share of its scale; at first 1.
    void setPressedScale(float share) {
        pressedScale_ = share;
        markChanged();
    }
    /// Gives up a press that moves further than this, for a button on something that is dragged.
    void setDragTolerance(float points) { dragTolerance_ = points; }

protected:
    void drawWithChildren(Renderer& renderer, const DrawState& state) const override;

private:
    bool handleTouch(const Touch& touch);
    void setPressed(bool pressed);
    void notify(const std::vector<Callback>& handlers) const;

    std::shared_ptr<Sprite> face_;
    std::vector<Callback> clickHandlers_;
    std::vector<Callback> pressHandlers_;
    std::vector<Callback> releaseHandlers_;
    float pressedScale_ = 1;
    float dragTolerance_ = 0;
    bool pressed_ = false;
    bool givenUp_ = false;
};

} // namespace quillomo
