/*
 * Shows a level's boosts as a row of bubbles that can be ticked and unticked. BoostChoice holds
 * what is ticked and how it is paid for; the row holds only pictures, with slots_ in the same
 * order as propList(), so one index serves both. A tap goes to toggle, which changes the choice
 * first and then brings the pictures into line with it.
 */
#include "app/scenes/prelevel/BoostRow.h"

#include "app/data/ItemId.h"
#include "app/data/SaveViews.h"
#include "app/modules/BoostChoice.h"
#include "app/modules/Services.h"
#include "app/ui/UIUtils.h"
#include "platform/scene/Action.h"

#include <string>

namespace quillomo {
namespace {

using Payment = BoostChoice::Payment;

constexpr float PITCH = 150;
constexpr const char* BUBBLE = "ready_bubble.png";
// The bubble's resting size, to which both the wobble and restore return.
constexpr float BUBBLE_SCALE = 1.1F;
constexpr Vec2 TICK_OFFSET{44, 32};
constexpr Vec2 FRAME_OFFSET{0, -82};
constexpr Size FRAME_SIZE{128, 38};
constexpr float TERMS_SIZE = 24;

void burst(Sprite& bubble) {
    const Action wobble = act::sequence({act::scaleTo(0.15, 1), act::scaleTo(0.15, BUBBLE_SCALE)});
    bubble.stopAllActions();
    bubble.runAction(act::sequence({act::repeat(wobble, 2),
                                    act::call([&bubble] { bubble.setPicture("ready_clearBall.png"); }),
                                    act::parallel({act::scaleTo(0.2, 1.2F), act::fadeOut(0.2)})}));
}

// Resets picture, scale and opacity together, because burst may have been cut off at any point.
void restore(Sprite& bubble) {
    bubble.stopAllActions();
    bubble.setPicture(BUBBLE);
    bubble.runAction(act::parallel({act::scaleTo(0.15, BUBBLE_SCALE), act::fadeIn(0.15)}));
}

} // namespace

BoostRow::BoostRow(Services& services, BoostChoice& choice) : services_(services), choice_(choice) {
    for (std::size_t index = 0; index < choice.propList().size(); ++index)
        addSlot(index);
}

/// The bag may have changed in the store, which opens over this screen.
void BoostRow::onEnter() {
    // The constructor leaves the number frames empty, so this also fills them for the first time.
    for (std::size_t index = 0; index < slots_.size(); ++index)
        showTerms(index);
}

void BoostRow::addSlot(std::size_t index) {
    const BoostChoice::Boost& boost = choice_.propList()[index];
    const Vec2 at =
        placeInRow({0, 0}, static_cast<int>(index), static_cast<int>(choice_.propList().size()), PITCH);
    const Slot slot{
        .bubble = &creSprite(services_, *this, BUBBLE, at),
        .icon = &creSprite(services_, *this,
                           boost.isLocked ? "item_lock.png" : getPropIcon(services_, boost.id), at),
        .tick = &creSprite(services_, *this, "ready_tick.png", at + TICK_OFFSET, 1),
        .numFrame = &creNineSlice(services_, *this, "ready_numFrame.png", FRAME_SIZE, at + FRAME_OFFSET)};
    slots_.push_back(slot);
    slot.bubble->setScale(BUBBLE_SCALE);
    slot.tick->setVisible(false);
    fitInto(*slot.icon, boost.isLocked ? Size(64, 64) : Size(88, 88));
    // A locked boost gets no touch handler and so can never reach toggle.
    if (boost.isLocked)
        return;
    // Holds the index and not the slot, since slots_ may move its elements while it grows.
    slot.bubble->setTouchHandler([this, index](const Touch& touch) {
        if (touch.phase == TouchPhase::Began)
            toggle(index);
        return true;
    });
}

void BoostRow::showTerms(std::size_t index) {
    const BoostChoice::Boost& boost = choice_.propList()[index];
    Sprite& frame = *slots_[index].numFrame;
    // The old text has to go first, or each refresh would draw over the last.
    frame.removeAllChildren();
    const int held = BagSave(services_.dao).num(boost.id);
    // An unlocked boost shows its price when the bag has none or when it is already ticked for
    // coins; with three in the bag and no tick it shows "x3". A locked one falls through to the
    // section that unlocks it.
    if (!boost.isLocked && (held <= 0 || boost.payment == Payment::Coins)) {
        addIconText(services_, frame, ItemId::COIN, std::to_string(boost.price), FRAME_SIZE.centre(),
                    TERMS_SIZE);
        return;
    }
    creLabel(services_, frame,
             boost.isLocked ? std::to_string(boost.unlock_section) + "关解锁" : "x" + std::to_string(held),
             FRAME_SIZE.centre(), outlinedText(TERMS_SIZE));
}

void BoostRow::toggle(std::size_t index) {
    playControlSound(services_, sounds::CLICK);
    const Slot& slot = slots_[index];
    // A reference, so the payment read after tick or untick is the new one.
    const BoostChoice::Boost& boost = choice_.propList()[index];
    if (boost.payment != Payment::None) {
        // Has to be tested before untick, which changes the payment.
        if (boost.payment == Payment::Coins)
            flyCoin(slot, true);
        choice_.untick(index);
        restore(*slot.bubble);
    } else if (!choice_.tick(index)) {
        // The choice refused the tick, so the lines below leave the slot looking unticked.
        services_.navigation.showShortage(ShortageKind::Coins);
    } else if (boost.payment == Payment::Coins) {
        flyCoin(slot, false);
        burst(*slot.bubble);
    }
    slot.tick->setVisible(boost.payment != Payment::None);
    showTerms(index);
}

void BoostRow::flyCoin(const Slot& slot, bool back) {
    showCost(services_,
             {.id = ItemId::COIN, .gain = back, .pos = slot.numFrame->worldPosition(), .scale = 0.6F});
}

} // namespace quillomo
