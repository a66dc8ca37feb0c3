#pragma once

#include "app/data/LevelTables.h"
#include "app/rules/field/Element.h"
#include "platform/scene/Node.h"

#include <map>
#include <vector>

namespace quillomo {

class Sprite;
struct Services;

/// The scale of a target's icon, which depends on the size that its kind is drawn in.
struct IconScales {
    float ball;
    float monster;
    float other;

    [[nodiscard]] float of(ElementId id) const {
        return isBallColor(id) ? ball : isMonster(id) ? monster : other;
    }
};

/// Adds the picture that stands for a target.
Sprite& addTargetIcon(Services& services, Node& parent, ElementId id, Vec2 at);

/// The row of targets in the band, each with the number still wanted. They are hidden until revealed.
class TargetCounters : public Node {
public:
    static constexpr IconScales SCALES{.ball = 0.35F, .monster = 0.25F, .other = 0.65F};

    TargetCounters(Services& services, const std::vector<LevelTarget>& targets);

    void reveal(ElementId id);
    void revealAll();
    /// Shows a tick for 0.
    void setCount(ElementId id, int count);

    /// The middle of each icon.
    [[nodiscard]] std::map<ElementId, Vec2> flightPoints() const;

private:
    struct Counter {
        Node* icon;
        Node* digits;
    };

    Services& services_;
    std::map<ElementId, Counter> counters_;
};

} // namespace quillomo
