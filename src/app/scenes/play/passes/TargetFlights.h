#pragma once

#include "app/rules/elimination/TargetCopies.h"
#include "app/rules/field/Cell.h"
#include "app/scenes/play/AnimationCount.h"
#include "platform/Geometry.h"

#include <map>

namespace quillomo {

class ItemBar;
class Node;
struct PlayContext;
struct TargetFlightPlan;

/// Flies copies of removed objects: targets into their counters, boxes into the item bar, birds away.
class TargetFlights {
public:
    TargetFlights(PlayContext& play, ItemBar& itemBar);

    /// The ball must still be in the field.
    void flyBall(Cell cell);
    /// For a destroyed obstacle, a freed bird or a dead monster.
    void flyObject(Cell cell, ElementId id);

    /// Whether no target is in the air. Nothing waits for boxes and birds.
    [[nodiscard]] bool isSettled() const { return nFlyCount_.isZero(); }

private:
    TargetFlights(PlayContext& play, ItemBar& itemBar, const TargetFlightPlan& plan);

    void eliObjectFly2Top(Cell cell, ElementId id);
    void flyBird(Node& copy, Cell cell);
    void flyReward(Node& copy);
    void flyTarget(Node& copy, ElementId id);
    [[nodiscard]] double drawWait() const;

    PlayContext& play_;
    ItemBar& itemBar_;
    TargetCopies copies_;
    /// Where each target's counter is on the screen.
    std::map<ElementId, Vec2> tbFinishCondition_;
    AnimationCount nFlyCount_;
};

} // namespace quillomo
