/*
 * Carries out items on the field. Bombs and the hummingbird become blasts for the pass runner,
 * while the rainbow is a ball put into a cell and searched from. The hammer goes its own way:
 * effect, harm to the monsters, a fall, then a search from the balls that moved. usingProps does
 * not check its cell, so isItemTarget has to be asked first.
 */
#include "app/scenes/play/items/ItemEffects.h"

#include "app/data/ItemId.h"
#include "app/modules/Services.h"
#include "app/modules/SoundManage.h"
#include "app/rules/elimination/MonsterHarms.h"
#include "app/rules/turns/ItemPlans.h"
#include "app/scenes/play/DebugSwitches.h"
#include "app/scenes/play/FieldEffects.h"
#include "app/scenes/play/MonsterHarm.h"
#include "app/scenes/play/PlayContext.h"
#include "app/scenes/play/passes/PassRunner.h"
#include "app/ui/effects/SpecialEffect.h"
#include "platform/nodes/Sprite.h"
#include "platform/scene/Action.h"

namespace quillomo {
namespace {

constexpr int RAINBOW_SOUND = 2019;
constexpr float RAINBOW_MARK_SCALE = 0.64F;
constexpr float RAINBOW_MARK_OPACITY = 80;

constexpr double HUMMING_BIRD_FLY_TIME = 0.8;
constexpr float HUMMINGBIRD_START_X = -100;
/// In widths of the screen.
constexpr float HUMMINGBIRD_WAY = 1.4F;
/// It flies at this cell's altitude.
constexpr Cell HUMMINGBIRD_LANE{6, 2};

} // namespace

ItemEffects::ItemEffects(PlayContext& play, PassRunner& passes, MonsterHarm& harm)
    : play_(play), passes_(passes), harm_(harm) {}

void ItemEffects::showEnablePosForRainbow() {
    Node& marks = play_.layers.sprRainbowShadowNode;
    // Old marks go first, so a repeated call does not stack a second set on the same cells.
    marks.removeAllChildren();
    for (const Cell cell : rainbowTargets(play_.field)) {
        marks.add<Sprite>(play_.services.resources, "props5.png")
            .setPosition(cellPosition(cell))
            .setScale(RAINBOW_MARK_SCALE)
            .setOpacity(RAINBOW_MARK_OPACITY);
    }
}

bool ItemEffects::isItemTarget(int item, Cell cell) const {
    if (item == ItemId::RAINBOW)
        return rainbowTargets(play_.field).has(cell);
    if (item == ItemId::SAME_COLOR_BOMB)
        return isSameColorItemTarget(play_.field, cell);
    // Any other item id needs an object in the cell; usingProps likewise treats it as the range
    // bomb.
    return play_.field.isObjectExist(cell);
}

void ItemEffects::usingProps(int item, Cell cell) {
    const ItemStrength& strength = play_.state.items;
    if (item == ItemId::RAINBOW)
        usingRainbow(cell);
    else if (item == ItemId::SAME_COLOR_BOMB)
        passes_.useBlast(
            sameColorItemBlast(play_.field, cell, strength.nExtraColorElimination, play_.services.dice));
    else
        passes_.useBlast(rangeItemBlast(cell, strength.propsBombBang));
}

void ItemEffects::runHummingbirdAni(int rows) {
    // The way is longer than the screen because the bird starts left of it: at a width of 640 it
    // travels 896, from x = -100 to 796.
    const Vec2 way{HUMMINGBIRD_WAY * play_.scene.size().width, 0};
    play_.services.effects
        .createSkeletonEffect({.target = play_.layers.sprEffectNode,
                               .id = effectId::HUMMINGBIRD,
                               .position = {HUMMINGBIRD_START_X, cellPosition(HUMMINGBIRD_LANE).y},
                               .z = ZORDER_EFFECT_NODE})
        .runAction(act::sequence({act::moveBy(HUMMING_BIRD_FLY_TIME, way), act::removeSelf()}));
    // The blast starts at once and does not wait for the bird to cross.
    passes_.useBlast(hummingbirdBlast(play_.field, rows));
}

bool ItemEffects::checkAdsorptionEnable() const {
    return adsorptionFall(play_.field).ifHaveVacant();
}

void ItemEffects::playEffectAdsorption() {
    // Without the effect the follow-up is called directly, so the strike still does its work.
    if (TEST_NO_SKELETON_ANI) {
        callfunAfterAdsorptionAni();
        return;
    }
    playFieldEffect(play_, effectId::HAMMER, SCREEN_DESIGN_SIZE.at(0.5F, 0),
                    [this] { callfunAfterAdsorptionAni(); });
}

void ItemEffects::usingRainbow(Cell cell) {
    play_.layers.sprRainbowShadowNode.removeAllChildren();
    play_.services.sound.play(RAINBOW_SOUND);
    passes_.prepareFindSameColorBall({{cell, ElementId::Rainbow}}, StopCause::RainbowItem);
}

void ItemEffects::callfunAfterAdsorptionAni() {
    for (const auto& [key, monster] : play_.field.tbMonsterList)
        harm_.harmMonster(key, BLAST_HARM);
    // The fall is planned after the harm has been dealt. The callback keeps its own copy of the
    // plan, because this local is gone before the animation ends.
    const FallPlan fall = adsorptionFall(play_.field);
    play_.view.runFallDown(fall.objectRows, {}, [this, fall] { callfunAfterAdsorptionDownAni(fall); });
}

void ItemEffects::callfunAfterAdsorptionDownAni(const FallPlan& fall) {
    // The balls that moved start a new search, so packing the columns can set off matches of its
    // own.
    const BallGrid moved = vacant2NewStopBall(play_.field, fall);
    play_.view.refresh();
    passes_.prepareFindSameColorBall(moved, StopCause::Fall);
}

} // namespace quillomo
