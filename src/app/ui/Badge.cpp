/*
 * A sprite that carries a number and shows itself only while that number is above 0.
 */
#include "app/ui/Badge.h"

#include "app/modules/Services.h"
#include "app/ui/Layout.h"
#include "app/ui/myTool.h"

#include <string>

namespace quillomo {

namespace {

constexpr float COUNT_SIZE = 24;
constexpr float COUNT_ROOM = 28;

} // namespace

Badge::Badge(Services& services, Vec2 at)
    : Sprite(services.resources, "com_point_red.png"),
      label_(creLabel(services, *this, "", size().centre(), {.size = COUNT_SIZE})) {
    setPosition(at).setCascadeOpacity(true).setVisible(false);
}

void Badge::setCount(int count) {
    count_ = count;
    label_.setText(std::to_string(count));
    // The scale goes back to 1 first, because shrinking never enlarges: a 5 after a 1000 would
    // otherwise stay small.
    shrinkToWidth(label_.setScale(1), COUNT_ROOM);
    setVisible(count > 0);
}

} // namespace quillomo
