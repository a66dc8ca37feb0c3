/*
 * Shows a picture that reacts to touches and reports press, release and click to handlers.
 * handleTouch follows a touch and turns it into setPressed calls, which run the press and release
 * handlers. A handler may remove the button, and the order of steps allows for that.
 */
#include "platform/widgets/Button.h"

#include "platform/scene/NodeRef.h"

#include <cmath>

namespace quillomo {

Button::Button(Resources& resources, const std::string& picture)
    : face_(std::make_shared<Sprite>(resources, picture)) {
    addChild(face_);
    setAnchor(anchors::CENTRE).setCascadeOpacity(true).setCascadeColor(true);
    setTouchHandler([this](const Touch& touch) { return handleTouch(touch); });
}

Rect Button::contentRect() const {
    // The picture takes over the button's anchor here, so drawing has to ask for contentRect
    // before the children are drawn.
    face_->setAnchor(anchor());
    return face_->bounds();
}

void Button::onClick(Callback handler) {
    clickHandlers_.push_back(std::move(handler));
}

void Button::onPress(Callback handler) {
    pressHandlers_.push_back(std::move(handler));
}

void Button::onRelease(Callback handler) {
    releaseHandlers_.push_back(std::move(handler));
}

void Button::drawWithChildren(Renderer& renderer, const DrawState& state) const {
    const Vec2 centre = contentRect().centre();
    // Only the drawing is scaled; the touch area keeps its size during a press.
    const Transform press(centre, Vec2(pressed_ ? pressedScale_ : 1), 0, centre);
    Node::drawWithChildren(renderer, {state.transform * press, state.color});
}

bool Button::handleTouch(const Touch& touch) {
    const bool inside = contentRect().contains(toLocal(touch.position));
    if (touch.phase == TouchPhase::Began) {
        givenUp_ = false;
        setPressed(inside);
        return inside;
    }

    const Vec2 travel = touch.position - touch.start;
    // Stays set until the next touch begins, so moving back does not revive the press. Sliding off
    // the picture, in contrast, is undone by sliding back.
    givenUp_ |= dragTolerance_ > 0 && std::hypot(travel.x, travel.y) > dragTolerance_;
    // A release handler may destroy the button; then no click follows and no member is read.
    const NodeRef<> alive(*this);
    setPressed(touch.phase == TouchPhase::Moved && inside && !givenUp_);
    if (alive && touch.phase == TouchPhase::Ended && inside && !givenUp_)
        notify(clickHandlers_);
    return true;
}

void Button::setPressed(bool pressed) {
    if (pressed == pressed_)
        return;
    pressed_ = pressed;
    if (pressedScale_ != 1)
        markChanged();
    notify(pressed ? pressHandlers_ : releaseHandlers_);
}

void Button::notify(const std::vector<Callback>& handlers) const {
    // Runs over a copy, since a handler may add handlers or destroy the button that holds the
    // list.
    for (const Callback& handler : std::vector(handlers)) {
        if (handler)
            handler();
    }
}

} // namespace quillomo
