/*
 * Lays out an icon and a number for each target and keeps them in a map by element, through which
 * the later calls find them. Both start out of sight, the icon hidden and the number at scale 0,
 * until reveal() brings them in. Counts can be set at either stage, since setCount() changes only
 * what the number's node holds.
 */
#include "app/scenes/hud/TargetCounters.h"

#include "app/rules/field/Obstacle.h"
#include "app/scenes/hud/HudLayout.h"
#include "app/ui/ItemViews.h"
#include "app/ui/myTool.h"
#include "platform/scene/Action.h"

namespace quillomo {
namespace {

/// From the target caption to the lower left corner of the first icon.
constexpr Vec2 FIRST_ICON{76.5F, -15};
constexpr float ICON_PITCH = 48;
constexpr Vec2 DIGITS_OFFSET{0, -10};
constexpr Vec2 TICK_PLACE{25, 20};

} // namespace

// An obstacle's id doesn't name its picture directly, so a new obstacle is made just to ask which
// picture it shows. Other ids are used as they are.
Sprite& addTargetIcon(Services& services, Node& parent, ElementId id, Vec2 at) {
    const ElementId picture = isObstacle(id) ? obstaclePicture(newObstacle(id)) : id;
    return creSprite(services, parent, getPropIcon(services, toNumber(picture)), at);
}

TargetCounters::TargetCounters(Services& services, const std::vector<LevelTarget>& targets)
    : services_(services) {
    Vec2 at = fromTop(services, band::TARGET_CAPTION + FIRST_ICON);
    for (const LevelTarget& target : targets) {
        const ElementId id = toElementId(target.id);
        Node& icon = addTargetIcon(services, *this, id, at);
        icon.setAnchor(anchors::BOTTOM_LEFT).setScale(SCALES.of(id)).setVisible(false);
        Node& digits = addAt(1).setPosition(at + DIGITS_OFFSET).setScale(0);
        // The entry must exist before setCount() runs, since that looks the id up with at(), which
        // throws for an unknown one.
        counters_.emplace(id, Counter{&icon, &digits});
        setCount(id, target.count);
        at.x += ICON_PITCH;
    }
}

void TargetCounters::reveal(ElementId id) {
    const Counter& counter = counters_.at(id);
    counter.icon->setVisible(true);
    counter.digits->runAction(act::scaleTo(0.3, 1));
}

void TargetCounters::revealAll() {
    for (const auto& [id, counter] : counters_)
        reveal(id);
}

void TargetCounters::setCount(ElementId id, int count) {
    Node& digits = *counters_.at(id).digits;
    if (count > 0) {
        getNum(services_, digits, count, {.img = "eliminate_", .max = 3, .spacing = -10});
    } else {
        // The old digits are cleared first, or the tick would be drawn together with the last
        // number. A negative count ends here too.
        digits.removeAllChildren();
        creSprite(services_, digits, "eliminate_over.png", TICK_PLACE);
    }
}

// Icons are anchored at their lower left corner, so the middle comes from their bounds and not
// their position. The points are in this node's coordinates, and a caller elsewhere has to convert
// them.
std::map<ElementId, Vec2> TargetCounters::flightPoints() const {
    std::map<ElementId, Vec2> points;
    for (const auto& [id, counter] : counters_)
        points.emplace(id, counter.icon->bounds().centre());
    return points;
}

} // namespace quillomo
