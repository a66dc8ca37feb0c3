/*
 * Leads an item from its button to its effect and keeps the clock and the falling group in step
 * with it. A tap offers a purchase or chooses the slot, and both ways meet in onClickProps, which
 * asks for a target or starts the item at once. The chosen slot is kept here for the later steps,
 * while the item stage in the round's phases tells the other parts how far the item has come.
 * endUsingPropsTime clears both.
 */
#include "app/scenes/play/PropMode.h"

#include "app/data/CoreTables.h"
#include "app/modules/Navigation.h"
#include "app/modules/OnlineParams.h"
#include "app/modules/Services.h"
#include "app/modules/SoundManage.h"
#include "app/modules/WhileAlive.h"
#include "app/scenes/play/FallControl.h"
#include "app/scenes/play/FieldActions.h"
#include "app/scenes/play/ItemBar.h"
#include "app/scenes/play/ItemButton.h"
#include "app/scenes/play/PlayContext.h"
#include "app/ui/ItemViews.h"
#include "app/ui/Messages.h"
#include "app/ui/TextMapping.h"

#include <utility>

namespace quillomo {
namespace {

constexpr double BUY_ITEM_DELAY = 0.5;
constexpr int HUMMINGBIRD_SOUND = 2016;
constexpr int SAME_COLOR_SOUND = 2017;
constexpr double SAME_COLOR_SOUND_DELAY = 0.5;
constexpr double NO_FLOAT_MESSAGE_SECONDS = 3;
constexpr double BUTTON_RETURN_SECONDS = 1;
constexpr int REVIVE_ROWS = 3;

} // namespace

PropMode::PropMode(PlayContext& play, ItemBar& itemBar, FallControl& fall, FieldActions& actions)
    : play_(play), itemBar_(itemBar), fall_(fall), actions_(actions) {
    itemBar.onTap([this](int slot) { onTap(slot); });
}

void PropMode::onTap(int slot) {
    // One item at a time: a tap is dropped while another item is chosen, aimed or acting.
    if (!play_.state.phases.touchEnabled() || play_.state.phases.item() != ItemStage::None)
        return;
    play_.services.sound.play(sounds::CLICK);
    if (!itemBar_.checkIsEnough(itemOfSlot(slot))) {
        offerPurchase(slot);
        return;
    }
    choose(slot);
    play_.syncClock();
    onClickProps();
}

void PropMode::offerPurchase(int slot) {
    if (play_.services.online.text("ControlPropBuy") == "unEject") {
        showTxt(play_.services, "在线参数控制直接进入付费");
        return;
    }
    // The game is paused before the purchase opens. Both callbacks capture this object, so they
    // are tied to the life of the play scene.
    fall_.gamePause();
    play_.services.navigation.buyProp(itemOfSlot(slot),
                                      whileAlive(play_.scene, [this, slot] { onBought(slot); }),
                                      whileAlive(play_.scene, [this] { fall_.gameResume(); }));
}

void PropMode::onBought(int slot) {
    itemBar_.buyItem(itemOfSlot(slot), 1);
    // The chosen item holds the group and the clock from here on.
    play_.state.phases.setDialogOpen(false);
    choose(slot);
    if (itemOfSlot(slot) == ItemId::HUMMINGBIRD)
        play_.scene.after(BUY_ITEM_DELAY, [this] { onClickProps(); });
    else
        onClickProps();
}

void PropMode::choose(int slot) {
    nUsePropsId_ = slot;
    play_.state.phases.setItem(ItemStage::Chosen);
    // The selection lasts while the target is awaited; usePropsTouch takes it back.
    if (isNeedTarget(itemOfSlot(slot)))
        itemBar_.selectPropsButton(slot);
}

void PropMode::onClickProps() {
    // A bought hummingbird gets here half a second after the purchase, and play may have ended in
    // between.
    if (play_.state.phases.isPlayEnded())
        return;
    play_.guide.itemStarted();
    // This throws when no slot is set, so choose must have run before.
    const int slot = nUsePropsId_.value();
    const int item = itemOfSlot(slot);
    if (isNeedTarget(item)) {
        askForTarget(item);
        return;
    }
    play_.state.phases.setItem(ItemStage::Acting);
    play_.syncClock();
    if (item == ItemId::HUMMINGBIRD)
        usingPropsHummingbird(slot);
    else
        usingAdsorption(slot);
}

// Locks the item bar, sets the stage and holds the group, for an item that aims as for one that
// acts.
void PropMode::setUsingPropsState(ItemStage stage) {
    itemBar_.setButtonLayerEnabled(false);
    play_.state.phases.setItem(stage);
    fall_.holdForItem();
}

void PropMode::askForTarget(int item) {
    const std::string prompt = getPropData(play_.services, item).name + "：" + TextMapping::SELECT_TARGET;
    sprTips_ = showTxtForever(play_.services, prompt, ZORDER_EFFECT_NODE);
    setUsingPropsState(ItemStage::Aiming);
    if (item == ItemId::RAINBOW)
        actions_.items.showEnablePosForRainbow();
}

void PropMode::usePropsTouch(FieldPoint point) {
    // The prompt is also the sign that a target is awaited. It is removed with the first touch, so
    // a second one does nothing.
    if (!sprTips_)
        return;
    sprTips_.remove();
    play_.state.phases.setItem(ItemStage::Acting);
    itemBar_.resumePropsButton();
    play_.syncClock();

    const int slot = nUsePropsId_.value();
    const int item = itemOfSlot(slot);
    const auto cell = getTargetGroundBallByTouchPos(point);
    // A touch on no cell, outside the field or on a cell the item cannot take gives the item up.
    // This comes before spend, so the item stays in stock.
    if (!cell || !cell->isInField() || !actions_.items.isItemTarget(item, *cell)) {
        endUsingPropsTime(false);
        return;
    }
    if (item == ItemId::SAME_COLOR_BOMB)
        play_.services.sound.play(SAME_COLOR_SOUND, SAME_COLOR_SOUND_DELAY);
    spend(slot);
    actions_.items.usingProps(item, *cell);
}

void PropMode::usingPropsHummingbird(int slot) {
    play_.services.sound.play(HUMMINGBIRD_SOUND);
    setUsingPropsState(ItemStage::Acting);
    spend(slot);
    actions_.items.runHummingbirdAni(play_.state.items.nHummingbirdEliminationRowAmount);
}

void PropMode::usingAdsorption(int slot) {
    // Tested before spend, so that an adsorption with nothing to act on costs no item.
    if (!actions_.items.checkAdsorptionEnable()) {
        showTxt(play_.services, TextMapping::NO_FLOAT_BUBBLE, NO_FLOAT_MESSAGE_SECONDS);
        endUsingPropsTime(false);
        return;
    }
    setUsingPropsState(ItemStage::Acting);
    // The effect is handed to the button's animation as its callback, whereas the other items
    // start right after spend returns.
    spend(slot, [this] { actions_.items.playEffectAdsorption(); });
}

void PropMode::spend(int slot, Callback onItemGone) {
    play_.state.phases.startPasses();
    itemBar_.useItem(itemOfSlot(slot));
    itemBar_.button(slot).playUseItemAni();
    itemBar_.button(slot).playButtonUsingAni(std::move(onItemGone));
    // The button comes back after a fixed second, whether or not the item has finished by then.
    play_.scene.after(BUTTON_RETURN_SECONDS, [this, slot] { bringButtonBack(slot); });
}

void PropMode::bringButtonBack(int slot) const {
    const int item = itemOfSlot(slot);
    // This is read a second after the item was spent, so an item that is still in use gets its pop
    // whatever its kind.
    if (isItemChosen() || item == ItemId::RANGE_BOMB || item == ItemId::RAINBOW)
        itemBar_.button(slot).showButton();
    else
        itemBar_.button(slot).playCancelItem();
}

// No slot is chosen and spend is not called, so nothing leaves the stock. The passes, which spend
// starts otherwise, are therefore started here. The number of rows is always 3, whatever the pet's
// skill.
void PropMode::clearRowsForRevive() {
    setUsingPropsState(ItemStage::Acting);
    play_.state.phases.startPasses();
    actions_.items.runHummingbirdAni(REVIVE_ROWS);
}

void PropMode::endUsingPropsTime(bool bIgnoreThisFall) {
    // Slot and stage are cleared before the group is released, so the fall does not go on with an
    // item still chosen.
    nUsePropsId_.reset();
    play_.state.phases.setItem(ItemStage::None);
    play_.layers.sprRainbowShadowNode.removeAllChildren();
    if (bIgnoreThisFall) {
        itemBar_.setButtonLayerEnabled(true);
        fall_.cleanFallBall();
    } else {
        fall_.gameResume();
    }
}

} // namespace quillomo
