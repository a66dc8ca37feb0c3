/*
 * Picks random points and gestures to try out whatever is on the screen. Points come from the
 * areas of visible nodes that take touches, gathered by a walk down the scene tree. The kind of
 * gesture is drawn after the point, and with a text field in focus typing takes the place of the
 * single tap.
 */
#include "support/RandomFinger.h"

#include "app/rules/Dice.h"
#include "app/rules/level/Draws.h"
#include "app/ui/ModalLayer.h"
#include "app/ui/Popup.h"
#include "base/CallIfSet.h"
#include "platform/scene/InputDispatcher.h"
#include "support/AppHarness.h"

#include <string>
#include <vector>

namespace quillomo {
namespace {

constexpr Rect DRAG_REACH{-300, -400, 600, 800};

bool isWindow(const Node& node) {
    return dynamic_cast<const Popup*>(&node) != nullptr || dynamic_cast<const ModalLayer*>(&node) != nullptr;
}

void collectAreas(const Node& node, const Rect& screen, bool alsoCovered, std::vector<Rect>& areas) {
    if (!node.isVisible())
        return;
    // A window drops what was collected before it and then adds its own areas, so the last window
    // met wins.
    if (!alsoCovered && isWindow(node))
        areas.clear();
    if (node.isTouchEnabled()) {
        // A node without a size stands for the whole screen.
        if (const Rect area = node.worldBounds(); screen.contains(area.centre()))
            areas.push_back(area.size().isEmpty() ? screen : area);
    }
    for (const auto& child : node.children())
        collectAreas(*child, screen, alsoCovered, areas);
}

} // namespace

Vec2 RandomFinger::drawPoint() {
    const Rect screen(app_.director().visibleSize());
    // One point in ten is anywhere, one may lie on a covered node, and eight keep to uncovered
    // ones.
    const int aim = dice_.myRandomRange(1, 10);
    std::vector<Rect> areas;
    if (aim > 1)
        collectAreas(app_.scene(), screen, aim == 2, areas);
    return drawPointIn(areas.empty() ? screen : drawFrom(areas, dice_));
}

void RandomFinger::gesture(const std::function<void()>& between) {
    const Vec2 point = drawPoint();
    const int kind = dice_.myRandomRange(1, 100);
    if (app_.director().input().textFocus() != nullptr && kind <= 70) {
        app_.type(
            drawFrom<std::string>({"", "小鸟", "a#2", "<b>{}%s", "12345678", std::string(80, 'W')}, dice_));
    } else if (kind <= 70) {
        app_.tap(point);
    } else if (kind <= 80) {
        app_.tap(point);
        callIfSet(between);
        app_.tap(point);
    } else if (kind <= 97) {
        const Vec2 way = drawPointIn(DRAG_REACH);
        app_.drag(point, point + way, dice_.myRandomRange(1, 8));
    } else {
        app_.press(point);
        app_.director().input().cancelTouch();
        app_.step();
    }
}

Vec2 RandomFinger::drawPointIn(const Rect& area) {
    const auto fraction = [this] { return static_cast<float>(dice_.myRandomRange(-45, 45)) / 100; };
    // Drawn ahead of the call because C++ leaves the order of arguments open, and equal draws
    // should give equal points.
    const float across = fraction();
    return area.centre() + area.size().at(across, fraction());
}

} // namespace quillomo
