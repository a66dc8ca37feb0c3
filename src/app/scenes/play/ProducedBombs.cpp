/*
 * Brings bombs onto their balls while passes and falls may take those balls away. A bomb is
 * reserved for its cell, flies there if a pass has earned it, and enters the field's data as the
 * conversion of its ball begins. A pass or a fall that takes the cell first makes the bomb void.
 * Two counts, of flights and of conversions, tell when all is still. The end goes through an order
 * whose condition is that nothing is reserved and no conversion runs; it then orders the clearing
 * of the pictures and the explosion of the win bombs.
 */
#include "app/scenes/play/ProducedBombs.h"

#include "app/modules/Services.h"
#include "app/modules/SoundManage.h"
#include "app/rules/elimination/PassMaps.h"
#include "app/scenes/play/ElementPictures.h"
#include "app/scenes/play/PlayContext.h"
#include "app/ui/Aim.h"
#include "app/ui/effects/SpecialEffect.h"
#include "app/ui/myTool.h"
#include "platform/scene/Action.h"

namespace quillomo {
namespace {

constexpr int CONVERSION_SOUND = 2041;
constexpr int CONVERSION_DEPTH = 10;
/// A flight takes the base time, and a little more for each stretch of its way.
constexpr double FLIGHT_BASE_SECONDS = 0.5;
constexpr double FLY2_PRODUCE_BOMB = 50;
constexpr double SECONDS_PER_STRETCH = 0.02;

// A way of 500 takes 0.5 + 500 / 50 * 0.02 = 0.7 seconds.
double flightSeconds(Cell from, Cell to) {
    const double way = countDisBetween2Pos(from, to);
    return FLIGHT_BASE_SECONDS + way / FLY2_PRODUCE_BOMB * SECONDS_PER_STRETCH;
}

} // namespace

ProducedBombs::ProducedBombs(PlayContext& play)
    : play_(play), sprProduceBombNode_(addFieldNode(play.scene, ZORDER_PRODUCE_BOMB_NODE)),
      sprFly2ProduceBombNode_(addFieldNode(play.scene, ZORDER_PRODUCE_BOMB_NODE)) {
    // The clearing takes all children of the node, so it has to wait until no conversion still
    // needs its picture.
    play.orders.define(Order::RemoveChildProduceBombNode,
                       {.funActivateCondition = [this] { return isStill(); },
                        .funExecuteResult = [this] { removeConvertedPictures(); }});
    play.orders.define(
        Order::Want2EndProduceBomb,
        {.funActivateCondition = [this] { return !isHaveProducedBomb() && nBombtTransform_.isZero(); },
         .funExecuteResult = [this] { callfunAfterProduceBomb(); }});
}

void ProducedBombs::launch(Cell source, Cell target, BombType type) {
    reserve(target, type);
    bProducingBomb_ = true;
    // Each flight has its own set, which playbackBegan fills. A flight launched after that call
    // would miss the cells of the pass. A list keeps this iterator valid while other flights come
    // and go.
    const auto watch = tbFlyingProElimBall_.emplace(tbFlyingProElimBall_.end());
    const auto arrive = [this, target, type, watch, flying = nBombtFlying_.hold()] {
        const bool wasEliminated = watch->has(target);
        tbFlyingProElimBall_.erase(watch);
        // The flight stops counting before the order is sent or the conversion starts.
        flying.release();
        if (wasEliminated) {
            tbProducedBomb_.erase(target);
            play_.orders.sendOrder(Order::Want2EndProduceBomb);
        } else {
            runProduceBombAni(target, type);
        }
    };
    Sprite& spark =
        creSprite(play_.services, sprFly2ProduceBombNode_, "Fly2produceBomb.png", cellPosition(source));
    spark.setRotation(PointSwapRotate(cellPosition(target), cellPosition(source)));
    spark.runAction(act::sequence({act::moveTo(flightSeconds(source, target), cellPosition(target)),
                                   act::removeSelf(), act::call(arrive)}));
}

void ProducedBombs::playbackBegan(const CellSet& cells) {
    bOnceElimimating_ = !cells.empty();
    // A bomb in the air is not withdrawn here. Its set takes in the cells, and the arrival decides
    // by them; only conversions that already have a picture are taken back at once.
    for (CellSet& eliminated : tbFlyingProElimBall_)
        eliminated |= cells;
    for (const Cell cell : cells)
        withdrawConversion(cell);
}

void ProducedBombs::passCommitted() {
    bOnceElimimating_ = false;
    // While a production runs, it is left to come to its own end.
    if (!bProducingBomb_)
        produceBombBehavior();
}

void ProducedBombs::fallDownBegan(const CellSet& falling) {
    // The cells are kept until fallDownEnded, because a bomb may still be in the air:
    // runProduceBombAni turns back when it finds its cell among them.
    tbVacantHeight4ProBomb_ = falling;
    for (const Cell cell : falling) {
        tbProducedBomb_.erase(cell);
        withdrawConversion(cell);
    }
}

// An entry outlives its conversion until the pictures are cleared, so a finished picture goes with
// its ball too. A cell without an entry keeps its reservation.
void ProducedBombs::withdrawConversion(Cell cell) {
    if (const auto conversion = tbSprProducingBomb_.extract(cell)) {
        conversion.mapped().picture.remove();
        tbProducedBomb_.erase(cell);
    }
}

void ProducedBombs::runProduceBombAni(Cell cell, BombType type) {
    if (tbVacantHeight4ProBomb_.has(cell))
        return;
    const auto color = play_.field.tbGroundBall.get(cell);
    if (!color) {
        // Without a ball there is nothing to convert. The waiting bombs are put down now, or, if a
        // pass is playing, by passCommitted, which the cleared flag lets through.
        bProducingBomb_ = false;
        if (!bOnceElimimating_)
            produceBombBehavior();
        return;
    }

    Sprite& picture = createStillElement(play_.services, sprProduceBombNode_, *color, cellPosition(cell));
    Conversion& conversion = tbSprProducingBomb_[cell];
    // A second bomb for the same cell reuses the entry, so the earlier picture has to go first.
    conversion.picture.remove();
    conversion = {picture, nBombtTransform_.hold()};
    play_.services.sound.play(CONVERSION_SOUND);
    // The data gets the bomb now, but the bomb layer is redrawn only after the last conversion;
    // until then the picture on top shows the change.
    producedBomb2Ground(cell);
    play_.services.effects.createSkeletonEffect(
        {.target = picture,
         .id = effectId::BOMB_APPEARS,
         .position = picture.size().centre(),
         .z = CONVERSION_DEPTH,
         .fun = [this, cell, type](AnimationNode&, const std::string&) { finishConversion(cell, type); },
         .autoRemove = true});
}

void ProducedBombs::finishConversion(Cell cell, BombType type) {
    // The lookup throws if the entry is missing, so the entry must last until its effect has
    // ended.
    const Conversion& conversion = tbSprProducingBomb_.at(cell);
    conversion.running.release();
    tbProducedBomb_.erase(cell);
    if (play_.field.tbBomb.has(cell))
        createBombEffect(play_.services, *conversion.picture, type);
    // With two conversions running, the first to end lowers the count to 1 and leaves here; the
    // second brings it to 0 and ends the production for both.
    if (!nBombtTransform_.isZero())
        return;
    bProducingBomb_ = false;
    play_.view.refresh(FieldLayer::Bomb);
    play_.orders.sendOrder(Order::Want2EndProduceBomb);
}

void ProducedBombs::produceBombBehavior() {
    if (isHaveProducedBomb()) {
        for (const Cell cell : tbProducedBomb_.cells())
            producedBomb2Ground(cell);
        // Bombs whose ball has gone were skipped in the loop and are dropped here with the rest.
        tbProducedBomb_.clear();
        play_.view.refresh(FieldLayer::Bomb);
    }
    play_.orders.sendOrder(Order::Want2EndProduceBomb);
}

void ProducedBombs::producedBomb2Ground(Cell cell) {
    if (tbProducedBomb_.has(cell) && play_.field.tbGroundBall.has(cell))
        play_.field.tbBomb.set(cell, tbProducedBomb_.at(cell));
}

void ProducedBombs::callfunAfterProduceBomb() {
    play_.orders.sendOrder(Order::RemoveChildProduceBombNode);
    play_.orders.sendOrder(Order::WinBombExplosion);
}

void ProducedBombs::removeConvertedPictures() {
    tbSprProducingBomb_.clear();
    sprProduceBombNode_.removeAllChildren();
}

} // namespace quillomo
