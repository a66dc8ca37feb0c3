#pragma once

#include "platform/nodes/Clipping.h"

namespace quillomo {

enum class ScrollAxis { Vertical, Horizontal };

/// A window, anchored at its lower left corner, onto longer content that is dragged along one axis. A drag
/// may start on a button inside it, which is then not clicked.
class ScrollView : public RectClip {
public:
    ScrollView(Size viewSize, ScrollAxis axis);

    /// The parent of all that scrolls. Its origin is the lower left corner of the content.
    [[nodiscard]] Node& content() const { return content_; }
    /// The length of the content along the axis. The offset stays as far as it can.
    void setContentLength(float length);

    /// How far the view is from the content's top, or from its left end: 0 to `maxOffset`.
    [[nodiscard]] float offset() const { return offset_; }
    [[nodiscard]] float maxOffset() const;
    /// Also stops any gliding.
    void setOffset(float offset);

    /// Whether the content can be pulled past its ends and springs back; at first it can.
    void setBounces(bool bounces) { bounces_ = bounces; }
    /// Whether the content glides on after a drag; at first it does.
    void setInertia(bool glides) { glides_ = glides; }
    [[nodiscard]] bool isDragging() const { return dragging_; }

    /// Called whenever the offset has changed.
    void onScroll(Callback handler) { scrollHandler_ = std::move(handler); }
    void onDragEnd(Callback handler) { dragEndHandler_ = std::move(handler); }
    /// Is shown every event of a touch that the view takes, after the view has acted on it.
    void onTouch(std::function<void(const Touch&)> observer) { touchObserver_ = std::move(observer); }

protected:
    [[nodiscard]] bool sharesTouchesOfChildren() const override { return true; }
    [[nodiscard]] ScrollAxis axis() const { return axis_; }
    [[nodiscard]] float viewLength() const;
    virtual void offsetChanged() {}

private:
    bool handleTouch(const Touch& touch);
    void drag(const Touch& touch);
    void endDrag();
    void advance();
    void moveTo(float offset);
    [[nodiscard]] float along(Vec2 from, Vec2 to) const;
    [[nodiscard]] float overshoot() const;

    Node& content_;
    ScrollAxis axis_;
    float contentLength_ = 0;
    float offset_ = 0;
    float velocity_ = 0;
    float draggedThisStep_ = 0;
    bool bounces_ = true;
    bool glides_ = true;
    bool dragging_ = false;
    Callback scrollHandler_;
    Callback dragEndHandler_;
    std::function<void(const Touch&)> touchObserver_;
};

} // namespace quillomo
