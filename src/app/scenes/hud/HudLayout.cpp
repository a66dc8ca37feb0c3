#include "app/scenes/hud/HudLayout.h"

#include "app/ui/myTool.h"

namespace quillomo {

Vec2 fromTop(Services& services, Vec2 offset) {
    return atHeight(services, 1) + offset;
}

Vec2 atHeight(Services& services, float share) {
    return screenSize(services).at(0.5F, share);
}

} // namespace quillomo
