/*
 * Flies copies of removed objects from their cells to where they count. copies_ decides which
 * removals get a copy; the kind of object then picks the route: a bird curves away, a reward goes
 * to the item bar, anything else to its counter. Arrival is reported at the end of the action,
 * after the copy has removed itself. Only the flights to counters hold nFlyCount_, on which the
 * pass runner waits before its commit.
 */
#include "app/scenes/play/passes/TargetFlights.h"

#include "app/modules/Services.h"
#include "app/rules/Dice.h"
#include "app/scenes/hud/GameStateLayer.h"
#include "app/scenes/play/DebugSwitches.h"
#include "app/scenes/play/ElementPictures.h"
#include "app/scenes/play/FieldEffects.h"
#include "app/scenes/play/ItemBar.h"
#include "app/scenes/play/PlayContext.h"
#include "app/ui/effects/EffectId.h"
#include "platform/nodes/Sprite.h"
#include "platform/scene/Action.h"

namespace quillomo {
namespace {

constexpr double FLY2TOP_TIME = 0.5;
constexpr double REWARD2BOTTOM_TIME = 0.5;
constexpr double VANISH_SECONDS = 0.2;
constexpr double BIRD_LEG_SECONDS = 0.7;
constexpr float BALL_COPY_SCALE = 0.34F;
constexpr float OTHER_COPY_SCALE = 0.7F;
constexpr float VANISHED_SCALE = 0.3F;
/// Where birds fly in a level that does not count them.
constexpr Vec2 FAKE_BIRD_DEST_POS{500, 900};

} // namespace

// Fetches the plan once and delegates, so the remaining counts and the counter positions come from
// the same answer.
TargetFlights::TargetFlights(PlayContext& play, ItemBar& itemBar)
    : TargetFlights(play, itemBar, play.layerGameState.GetNeedEliminateBallPos()) {}

TargetFlights::TargetFlights(PlayContext& play, ItemBar& itemBar, const TargetFlightPlan& plan)
    : play_(play), itemBar_(itemBar), copies_(plan.remaining), tbFinishCondition_(plan.points) {}

void TargetFlights::flyBall(Cell cell) {
    // One ball may yield several ids or none, and each id gets a flight of its own.
    for (const ElementId id : copies_.takeBall(play_.field.contentAt(cell)))
        eliObjectFly2Top(cell, id);
}

void TargetFlights::flyObject(Cell cell, ElementId id) {
    if (copies_.takeObject(id))
        eliObjectFly2Top(cell, id);
}

void TargetFlights::eliObjectFly2Top(Cell cell, ElementId id) {
    // The arrival is still reported, so counting does not depend on the animation.
    if (TEST_NO_FLY2TOP_ANI) {
        play_.targetArrived(id);
        return;
    }
    Sprite& copy = createStillElement(play_.services, play_.layers.sprFinishConditionNode, id,
                                      play_.layers.getGroundBallWorldPos(cell));
    copy.setScale(isBallColor(id) ? BALL_COPY_SCALE : OTHER_COPY_SCALE);
    // Tested first, so a bird takes its own route whether or not the level counts it.
    if (id == ElementId::Bird) {
        copy.setPicture("singlebird.png");
        flyBird(copy, cell);
    } else if (isReward(id)) {
        flyReward(copy);
    } else {
        flyTarget(copy, id);
    }
}

void TargetFlights::flyBird(Node& copy, Cell cell) {
    if (!TEST_NO_SKELETON_ANI)
        playFieldEffect(play_, effectId::BUBBLE_POP, cellPosition(cell));
    const bool isCounted = copies_.isTarget(ElementId::Bird);
    // at throws for a missing key, so the counter is looked up only when birds are a target.
    const Vec2 goal = isCounted ? tbFinishCondition_.at(ElementId::Bird) : FAKE_BIRD_DEST_POS;
    // Both curves are relative and cover half the way each: from (100, 200) to (500, 900) half is
    // (200, 350), so the first ends at (300, 550). Their control points bend to opposite sides,
    // which makes an S.
    const Vec2 half = (goal - copy.position()) / 2.F;
    const auto arrive = [this, isCounted] {
        if (isCounted)
            play_.targetArrived(ElementId::Bird);
    };
    copy.runAction(act::sequence({act::bezierBy(BIRD_LEG_SECONDS, {180, 0}, half + Vec2(130, 0), half),
                                  act::bezierBy(BIRD_LEG_SECONDS, {-180, 0}, half - Vec2(150, 0), half),
                                  act::removeSelf(), act::call(arrive)}));
}

void TargetFlights::flyReward(Node& copy) {
    // Drawn once before the flight, so the slot the copy flies to is the one that gets the item.
    const int slot = play_.layerGameState.provider().getRandomProp();
    copy.runAction(act::sequence(
        {act::delay(drawWait()), act::moveTo(REWARD2BOTTOM_TIME, itemBar_.worldPositionOf(slot)),
         act::removeSelf(), act::call([this, slot] { itemBar_.addTempItem(itemOfSlot(slot), 1); })}));
}

// The id must have a counter position, or at throws.
void TargetFlights::flyTarget(Node& copy, ElementId id) {
    // The hold begins here, before the random wait, so isSettled is false from the launch on. It
    // is released before the arrival is reported, so that call already sees this flight as over.
    const auto arrive = [this, id, flying = nFlyCount_.hold()] {
        flying.release();
        play_.targetArrived(id);
    };
    copy.runAction(act::sequence(
        {act::delay(drawWait()), act::moveTo(FLY2TOP_TIME, tbFinishCondition_.at(id)),
         act::parallel({act::scaleTo(VANISH_SECONDS, VANISHED_SCALE), act::fadeOut(VANISH_SECONDS)}),
         act::removeSelf(), act::call(arrive)}));
}

// Spreads out copies launched together. A draw of 2 waits 0.2 s, which makes a target's whole
// flight 0.2 + 0.5 + 0.2 = 0.9 s.
double TargetFlights::drawWait() const {
    return play_.services.dice.myRandomRange(1, 3) * 0.1;
}

} // namespace quillomo
