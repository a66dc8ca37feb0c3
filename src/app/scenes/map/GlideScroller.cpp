/*
 * Moves the level path itself rather than a scrolled content, and keeps the scenery in step with
 * it. Dragging and gliding both go through `scrollCheckpointLayer`, so the same limits hold for
 * each. A new touch stops the glide, and a touch that never became a drag starts none.
 */
#include "app/scenes/map/GlideScroller.h"

#include "app/scenes/map/LevelPath.h"
#include "app/scenes/map/MapScenery.h"
#include "base/WallClock.h"

#include <algorithm>
#include <cmath>

namespace quillomo {

namespace {

constexpr float DRAG_THRESHOLD = 10;
constexpr double SAMPLE_LIFE = 0.03;
/// A step of the finger is taken to have lasted so many milliseconds.
constexpr float SAMPLE_MS = 16;
constexpr float STEP_MS = 1000.F / STEPS_PER_SECOND;
constexpr float GLIDE_KEPT = 0.98F;
constexpr float SMALLEST_GLIDE_STEP = 2;
constexpr float EDGE_MARGIN = 1;

} // namespace

GlideScroller::GlideScroller(const WallClock& clock, LevelPath& path, MapScenery& scenery, float range)
    : clock_(clock), path_(path), scenery_(scenery), range_(range) {
    setTouchHandler([this](const Touch& touch) {
        if (touch.phase == TouchPhase::Began)
            onTouchBegan();
        else if (touch.phase == TouchPhase::Moved)
            onTouchMoved(touch);
        else if (isDragging_)
            startInertiaScroll();
        return true;
    });
}

void GlideScroller::scrollCheckpointLayer(float deltaY) {
    // `range_` must not be negative, as `std::clamp` needs ordered bounds. The gate comes second
    // and can only raise the result: with a gate at -2080, a move from -2000 by -300 ends at
    // -2080.
    float position = std::clamp(path_.position().y + deltaY, -range_, 0.F);
    position = std::max(position, path_.gateClamp().value_or(position));
    path_.setY(position);
    scenery_.follow(position);
}

void GlideScroller::onTouchBegan() {
    glide_.stop();
    isDragging_ = false;
    speed_ = 0;
    speedTime_ = clock_.preciseNow();
}

void GlideScroller::onTouchMoved(const Touch& touch) {
    if (!isDragging_) {
        // The move that crosses the threshold only starts the drag. Scrolling begins with the next
        // one, so the map doesn't jump by the distance already covered.
        isDragging_ = std::abs(touch.position.y - touch.start.y) > DRAG_THRESHOLD;
        return;
    }
    const float step = touch.position.y - touch.previous.y;
    scrollCheckpointLayer(step);
    const double now = clock_.preciseNow();
    // A smaller step replaces the kept one only after `SAMPLE_LIFE`, so a short slowdown just
    // before the finger lifts doesn't spoil the glide.
    if (std::abs(step) > std::abs(speed_) || now - speedTime_ > SAMPLE_LIFE) {
        speed_ = step;
        speedTime_ = now;
    }
}

void GlideScroller::startInertiaScroll() {
    // A step of 32 points becomes 32 / 16 = 2 points in a millisecond.
    speed_ /= SAMPLE_MS;
    glide_ = everyStep([this] { onInertiaScroll(); });
}

void GlideScroller::onInertiaScroll() {
    speed_ *= GLIDE_KEPT;
    const float step = speed_ * STEP_MS;
    // Moving before the edge check lets a glide that begins at an edge get away from it.
    scrollCheckpointLayer(step);
    if (isCheckPointLayerEdge() || std::abs(step) < SMALLEST_GLIDE_STEP)
        glide_.stop();
}

bool GlideScroller::isCheckPointLayerEdge() const {
    const float position = path_.position().y;
    return position > -EDGE_MARGIN || position < EDGE_MARGIN - range_;
}

} // namespace quillomo
