/*
 * Shows a pushable picture with a badge over it, and lets a caller stack such buttons into a
 * column by passing each one's result on to the next.
 */
#include "app/scenes/map/hub/HubButton.h"

#include "app/modules/Services.h"
#include "app/ui/Badge.h"
#include "app/ui/myTool.h"

#include <utility>

namespace quillomo {

namespace {

constexpr float SCALE = 0.95F;
constexpr float COLUMN_GAP = 34;
constexpr Vec2 BADGE_PLACE{36, 38};
constexpr int BADGE_DEPTH = 2;

} // namespace

HubButton::HubButton(Services& services, const std::string& picture, Callback onTap)
    : Button(services.resources, picture), badge_(addAt<Badge>(BADGE_DEPTH, services, BADGE_PLACE)) {
    makePushButton(services, *this, {.scale = SCALE});
    onClick(std::move(onTap));
}

void HubButton::setBadge(int count) {
    badge_.setCount(count);
}

int HubButton::badgeCount() const {
    return badge_.count();
}

void HubButton::setGrey(bool grey) {
    face().setFilter(grey ? Filter::Grey : Filter::None);
}

bool HubButton::isGrey() const {
    return face().filter() == Filter::Grey;
}

float HubButton::hangFrom(Vec2 top) {
    const float height = face().size().height;
    setPosition(top.x, top.y - height * SCALE / 2);
    return top.y - height - COLUMN_GAP;
}

} // namespace quillomo
