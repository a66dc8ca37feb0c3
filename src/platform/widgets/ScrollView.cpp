/*
 * Moves content behind a clipping window by drag, glide and spring back. Touches change the offset
 * through drag, while advance runs once a step, measures the speed during a drag and uses it up
 * afterwards. Changes of offset pass through moveTo, which positions the content and tells the
 * subclass and the scroll handler.
 */
#include "platform/widgets/ScrollView.h"

#include "platform/scene/Director.h"
#include "platform/scene/InputDispatcher.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quillomo {
namespace {

constexpr float DRAG_THRESHOLD = 10;
/// The share of a drag that the content follows beyond its end.
constexpr float RESISTANCE = 0.4F;

// For each step.
constexpr float GLIDE_KEPT = 0.95F;
constexpr float GLIDE_KEPT_BEYOND_END = 0.5F;
constexpr float SPRING_BACK = 0.2F;
constexpr float SLOWEST_GLIDE = 0.5F;

} // namespace

ScrollView::ScrollView(Size viewSize, ScrollAxis axis)
    : RectClip(Rect(viewSize)), content_(add()), axis_(axis) {
    setSize(viewSize).setCascadeOpacity(true);
    content_.setSize(viewSize).setCascadeOpacity(true);
    // Needs the size set above; content as long as the view gives a maxOffset of 0.
    contentLength_ = viewLength();
    setTouchHandler([this](const Touch& touch) { return handleTouch(touch); });
    everyStep([this] { advance(); });
}

void ScrollView::setContentLength(float length) {
    contentLength_ = length;
    content_.setSize(axis_ == ScrollAxis::Vertical ? Size(size().width, length)
                                                   : Size(length, size().height));
    // moveTo runs even if the offset stays, as the content's position also depends on its length.
    moveTo(dragging_ ? offset_ : std::min(offset_, maxOffset()));
}

float ScrollView::viewLength() const {
    return axis_ == ScrollAxis::Vertical ? size().height : size().width;
}

float ScrollView::maxOffset() const {
    return std::max(0.F, contentLength_ - viewLength());
}

void ScrollView::setOffset(float offset) {
    velocity_ = 0;
    moveTo(std::clamp(offset, 0.F, maxOffset()));
}

bool ScrollView::handleTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began)
        velocity_ = 0;
    else if (touch.phase == TouchPhase::Moved)
        drag(touch);
    else if (dragging_)
        endDrag();
    if (touchObserver_)
        touchObserver_(touch);
    return true;
}

void ScrollView::drag(const Touch& touch) {
    float distance = along(touch.previous, touch.position);
    if (!dragging_) {
        // Measured from the start of the touch, so the distance covered before the threshold is
        // not lost.
        distance = along(touch.start, touch.position);
        if (std::abs(distance) < DRAG_THRESHOLD)
            return;
        dragging_ = true;
        director()->input().takeTouchFromChildren(*this);
    }
    draggedThisStep_ += distance;
    moveTo(offset_ + distance * (overshoot() == 0 ? 1 : RESISTANCE));
}

void ScrollView::endDrag() {
    dragging_ = false;
    // Otherwise this movement would count towards the speed of the next drag.
    draggedThisStep_ = 0;
    if (!glides_)
        velocity_ = 0;
    if (dragEndHandler_)
        dragEndHandler_();
}

void ScrollView::advance() {
    if (dragging_) {
        // From rest, a steady 8 a step gives 4, 6, 7 and so on; holding still halves the speed at
        // each step.
        velocity_ = (velocity_ + std::exchange(draggedThisStep_, 0)) / 2;
        return;
    }

    const float beyond = overshoot();
    velocity_ *= beyond == 0 ? GLIDE_KEPT : GLIDE_KEPT_BEYOND_END;
    if (std::abs(velocity_) < SLOWEST_GLIDE)
        velocity_ = 0;
    // Once the glide has stopped, each step takes back a fifth of the overshoot: 50 becomes 40,
    // then 32. Below 1, setOffset puts the offset exactly on the end.
    if (velocity_ != 0 || std::abs(beyond) >= 1)
        moveTo(offset_ + velocity_ - beyond * SPRING_BACK);
    else if (beyond != 0)
        setOffset(offset_);
}

void ScrollView::moveTo(float offset) {
    const float before = std::exchange(offset_, bounces_ ? offset : std::clamp(offset, 0.F, maxOffset()));
    // At offset 0 the tops meet: a view of 200 and content of 500 give y -300, and the largest
    // offset, 300, gives 0.
    content_.setPosition(axis_ == ScrollAxis::Vertical ? Vec2(0, viewLength() - contentLength_ + offset_)
                                                       : Vec2(-offset_, 0));
    // Comes before the scroll handler, and also for an unchanged offset, since ListView relies on
    // it after a new row count.
    offsetChanged();
    if (offset_ != before && scrollHandler_)
        scrollHandler_();
}

float ScrollView::along(Vec2 from, Vec2 to) const {
    const Vec2 local = toLocal(to) - toLocal(from);
    // Positive for a drag upwards or to the left, which raises the offset.
    return axis_ == ScrollAxis::Vertical ? local.y : -local.x;
}

float ScrollView::overshoot() const {
    // Negative before the start, positive past the end and 0 between.
    return offset_ - std::clamp(offset_, 0.F, maxOffset());
}

} // namespace quillomo
