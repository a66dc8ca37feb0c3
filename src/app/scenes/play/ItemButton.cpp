/*
 * Stacks the pictures of one slot and plays its animations. The use of an item takes the slot
 * apart: playUseItemAni hides bubble and badge behind a burst, and playButtonUsingAni hides the
 * button while a copy of the icon flies off. playCancelItem makes the parts visible again, and
 * showButton builds on it to let bubble and icon grow from nothing. The count kept by showCount
 * decides whether showButton ends in a shake.
 */
#include "app/scenes/play/ItemButton.h"

#include "app/modules/Services.h"
#include "app/rules/Dice.h"
#include "app/ui/ItemViews.h"
#include "app/ui/Layout.h"
#include "app/ui/myTool.h"
#include "base/CallIfSet.h"
#include "platform/scene/Action.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace quillomo {
namespace {

constexpr float PROPS_ICON_SCALE = 0.7F;
constexpr float LOCK_SCALE = 0.8F;
constexpr Vec2 LOCK_PLACE{0, 6};
constexpr Vec2 BADGE_PLACE{25, 25};
constexpr float BADGE_ROOM = 32;
constexpr float DIGIT_GAP = -7;
constexpr Vec2 BURST_PLACE{0, -10};
constexpr Vec2 ITEM_LEAP{-30, 50};
constexpr float DIMMED_OPACITY = 100;

// Drawn from low to high: the marker gets 3, the item 4 and the burst 5, so the burst covers the
// item, and the badge lies over them all.
enum Depth { BUBBLE = 2, MARKER, ITEM, BURST, BADGE = 50 };

Button& addButton(Services& services, Node& slot, int item, bool isUnlock) {
    return creButton(
        services, slot, isUnlock ? getPropIcon(services, item) : "item_lock.png",
        isUnlock ? Vec2(0, 0) : LOCK_PLACE, {},
        {.z = ITEM, .scale = isUnlock ? PROPS_ICON_SCALE : LOCK_SCALE, .audioNum = sounds::SILENT});
}

/// Draws the eye to a slot that has run empty.
Action emptyShake() {
    // The delay of 0.32 seconds outlasts the growth of the bubble in showButton, which is over
    // after 0.3. The turns add up to zero (8 - 12 + 6.4 - 2.4), so the slot ends at the angle at
    // which it began.
    return act::sequence({act::delay(0.32), act::scaleTo(0.1, 1.3F), act::rotateBy(0.1, 8),
                          act::rotateBy(0.2, -12), act::rotateBy(0.3, 6.4F), act::rotateBy(0.4, -2.4F),
                          act::scaleTo(0.1, 1)});
}

} // namespace

// Members are built in the order of their declaration in the class. numTxt_ is a child of num_, so
// num_ must stay declared before it.
ItemButton::ItemButton(Services& services, int item, bool isUnlock, const LeafPose& leaf)
    : services_(services), item_(item), bg_(creSprite(services, *this, "bg_item_bubble.png", {}, BUBBLE)),
      marker_(creSprite(services, *this, "selected_item.png", {}, MARKER)),
      btn_(addButton(services, *this, item, isUnlock)),
      eff_(creSprite(services, *this, "using_item.png", BURST_PLACE, BURST)),
      num_(creSprite(services, *this, "bg_item_num_dis.png", BADGE_PLACE, BADGE)), numTxt_(num_.add()),
      isUnlock_(isUnlock) {
    // setDimmed changes the opacity of the slot alone. The cascade carries it down to the bubble
    // with its leaf and to the badge with its digits.
    setCascadeOpacity(true);
    bg_.setCascadeOpacity(true);
    num_.setCascadeOpacity(true);
    numTxt_.setPosition(num_.size().centre()).setCascadeOpacity(true);
    creSprite(services, bg_, "bg_item_leaf.png", bg_.size().centre() + leaf.offset)
        .setRotation(leaf.rotation)
        .setScale(leaf.isMirrored ? -1 : 1, 1);
    marker_.setVisible(false);
    // Also sets the first state: the burst hidden, and the badge shown only on an unlocked slot.
    playCancelItem();
    addWiggle();
}

void ItemButton::addWiggle() {
    // Angle and rest are drawn for each slot, so that the bubbles do not all sway in step. The
    // three turns cancel out: an angle of 8 gives 8, -12 and 4, and the slot does not drift
    // however long it sways.
    const auto angle = static_cast<float>(services_.dice.myRandomRange(5, 10));
    const int rest = services_.dice.myRandomRange(3, 10);
    runAction(
        act::forever(act::sequence({act::delay(rest), act::rotateBy(0.3, angle),
                                    act::rotateBy(0.4, -1.5F * angle), act::rotateBy(0.5, 0.5F * angle)})));
}

void ItemButton::showCount(int count, bool hasFreeOnes) {
    count_ = count;
    // An empty slot is tested first, so the badge for free items needs a count above zero as well.
    num_.setPicture(count <= 0    ? "bg_item_num_dis.png"
                    : hasFreeOnes ? "bg_item_num_tmp.png"
                                  : "bg_item_num.png");
    numTxt_.removeAllChildren();
    if (count <= 0)
        return;
    std::vector<Node*> digits;
    for (const char digit : std::to_string(count))
        digits.push_back(&creSprite(services_, numTxt_, std::string("item_num_") + digit + ".png"));
    // Only shrinks: a row 40 wide is scaled by 32 / 40 = 0.8, while one of 20 keeps its size.
    numTxt_.setScale(std::min(1.0F, BADGE_ROOM / layOutRow(digits, {0, 0}, DIGIT_GAP)));
}

void ItemButton::setSelected(bool selected) {
    // A running pulse would go on under a hidden marker, and a second one would work against the
    // first. The scale is reset because the pulse may have been stopped halfway.
    marker_.stopAllActions();
    marker_.setVisible(selected).setScale(1);
    if (selected)
        marker_.runAction(act::forever(
            act::sequence({act::scaleTo(0.5, 1.1F), act::scaleTo(0.5, 1)}).eased(Ease::SineInOut)));
}

void ItemButton::setDimmed(bool dimmed) {
    setOpacity(dimmed ? DIMMED_OPACITY : 255);
}

void ItemButton::playUseItemAni() {
    bg_.setVisible(false);
    num_.setVisible(false);
    eff_.stopAllActions();
    // The last burst left the picture at double size and fully faded, so without this reset the
    // next one would not be seen.
    eff_.setVisible(true).setScale(1).setOpacity(255);
    eff_.runAction(act::parallel({act::scaleTo(0.2, 2), act::fadeOut(0.2)}));
}

void ItemButton::playCancelItem() {
    btn_.setVisible(true);
    bg_.setVisible(true);
    num_.setVisible(isUnlock_);
    eff_.setVisible(false);
}

void ItemButton::playButtonUsingAni(Callback onItemGone) {
    btn_.setVisible(false);
    Sprite& icon = creSprite(services_, *this, getPropIcon(services_, item_), btn_.position(), BURST);
    icon.setScale(PROPS_ICON_SCALE);
    icon.runAction(act::scaleTo(0.3, 0));
    // The icon has shrunk to nothing after 0.3 seconds, so it is already out of sight when the
    // leap ends at 0.4, the icon is removed and the caller is told.
    icon.runAction(act::sequence({act::moveBy(0.4, ITEM_LEAP), act::removeSelf(),
                                  act::call([gone = std::move(onItemGone)] { callIfSet(gone); })}));
}

void ItemButton::showButton() {
    playCancelItem();
    bg_.setScale(0).runAction(act::sequence({act::delay(0.1), act::scaleTo(0.2, 1)}));
    btn_.setScale(0).runAction(act::scaleTo(0.2, PROPS_ICON_SCALE));
    // This is the count of the last showCount, so a spent item must be taken off the badge before
    // this call if the slot is to shake when it runs empty.
    if (count_ <= 0)
        runAction(emptyShake());
}

} // namespace quillomo
