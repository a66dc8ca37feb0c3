/*
 * Turns the end of a drag into an eased run of the scroll position, and passes each change of
 * offset on to the scenery. The level path moves into the scrolled content, so it travels with the
 * view. A touch ends a running fling, and the gate limit is applied after the fact, by scrolling
 * back.
 */
#include "app/scenes/map/FlingScroller.h"

#include "app/scenes/map/LevelPath.h"
#include "app/scenes/map/MapScenery.h"
#include "platform/scene/Action.h"

#include <algorithm>
#include <cmath>

namespace quillomo {

namespace {

/// A last step that is smaller both ways flings nothing.
constexpr Vec2 SLOWEST_FLING{30, 10};
constexpr float FLING_STEPS = 15;
constexpr float HIGHEST_FLING = -11800;
constexpr double FLING_SPEED = 2300;
constexpr double SHORTEST_FLING_SECONDS = 0.5;

} // namespace

FlingScroller::FlingScroller(LevelPath& path, MapScenery& scenery, float range)
    : ScrollView(path.size(), ScrollAxis::Vertical), path_(path), scenery_(scenery) {
    setBounces(false);
    setInertia(false);
    setContentLength(size().height + range);
    path.moveToParent(content());

    onTouch([this](const Touch& touch) {
        if (touch.phase == TouchPhase::Began)
            stopAllActions();
        else if (touch.phase == TouchPhase::Moved)
            lastDragStep_ = touch.position - touch.previous;
    });
    onDragEnd([this] { fling(); });
    onScroll([this] { HideSomething(); });
    // The path can become complete while the view is at rest, so the limit is checked without a
    // scroll too.
    everyStep([this] { HideSomething(); });
}

void FlingScroller::scrollTo(float position) {
    setOffset(maxOffset() + position);
}

void FlingScroller::offsetChanged() {
    scenery_.follow(scrollPosition());
}

void FlingScroller::fling() {
    if (std::abs(lastDragStep_.x) < SLOWEST_FLING.x && std::abs(lastDragStep_.y) < SLOWEST_FLING.y)
        return;
    const float from = scrollPosition();
    // From -1000, a last step of -40 aims at -1000 - 15 * 40 = -1600. That way of 600 would take
    // 0.26 seconds at full speed, so the shortest time of 0.5 applies.
    const float to = std::clamp(from + FLING_STEPS * lastDragStep_.y, HIGHEST_FLING, 0.F);
    const double seconds = std::max(std::abs(to - from) / FLING_SPEED, SHORTEST_FLING_SECONDS);
    runAction(
        act::tween(seconds, from, to, [this](float position) { scrollTo(position); }).eased(Ease::SineOut));
}

void FlingScroller::HideSomething() {
    const auto clamp = path_.gateClamp();
    if (path_.isComplete() && clamp && scrollPosition() < *clamp)
        scrollTo(*clamp);
}

} // namespace quillomo
