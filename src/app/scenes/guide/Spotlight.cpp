/*
 * Leads the player to one control, item or field cell by darkening the rest and filtering presses.
 * The fired row decides the kind, which sets the shape of the hole, the area that accepts a press
 * and the way the step ends. A press inside is let through to what lies below, while one outside
 * is swallowed. Each ending first calls `leave`, then lets the clock and the fall go where the
 * step requires it, and ends the guide or goes on to a next step.
 */
#include "app/scenes/guide/Spotlight.h"

#include "app/modules/Navigation.h"
#include "app/modules/Services.h"
#include "app/modules/WhileAlive.h"
#include "app/scenes/guide/GuideKit.h"
#include "app/scenes/play/ElementPictures.h"
#include "app/scenes/play/GuidedPlay.h"
#include "app/scenes/play/ItemStock.h"
#include "app/scenes/play/PlayLayers.h"
#include "app/ui/myTool.h"

#include <cmath>

namespace quillomo {
namespace {

using namespace guideId;

constexpr float HOLE_THRESHOLD = 0.8F;
constexpr int HAND_DEPTH = 10000;
/// Of the target's picture: a held press shrinks the hole by this, and a press must lie so far inside.
constexpr float PRESS_SHARE = 0.1F;

constexpr Vec2 ITEM_SHARE{0.6, 0.65};
constexpr Vec2 ITEM_HOLE{0.635, 0.6875};
constexpr Vec2 ITEM_BADGE{24, 27};
constexpr float CELL_SHARE = 0.43F;
constexpr float RAINBOW_CELL_SHARE = 0.45F;
constexpr Vec2 RAINBOW_LIFT{0, 5};

constexpr float DIALOG_WIDTH = 470;
constexpr float DIALOG_ABOVE = 208;
constexpr float DIALOG_BELOW = -288;

/// The cell that a cell step has the item used on.
Cell cellOf(int id) {
    return {6, id == SAME_COLOR_BOMB_CELL ? 2 : 3};
}

} // namespace

void pointAtFirstLevel(Services& services, Node& button) {
    GuideLayer& guide = services.guide;
    // No dim is made for this step; the hand is a child of the button, so the target's centre is
    // converted to the button's own coordinates.
    holdClock(services, button, true);
    guide.setIsOpenGUide(true);
    guide.Finger = addPointingHand(services, button, button.toLocal(guide.target().centre()), HAND_DEPTH);
}

// Members are initialised in the order of their declaration, and later ones use earlier ones: the
// kind needs the row, and the hole needs the centre. The row is a copy, so the ending still sees
// the step it began with.
Spotlight::Spotlight(Services& services, Node& owner)
    : StencilClip(HOLE_THRESHOLD, true), services_(services), guide_(services.guide), owner_(owner),
      row_(guide_.firedRow()), kind_(kindOf(row_.id)), centre_(guide_.target().centre()),
      dim_(createGuideBG(services, *this)),
      hole_(creSprite(services, stencil(), guide_.target().picture, centre_)) {
    holdClock(services, owner, true);
    // Undone by `restartFall` in `end` or `endCellStep`, whichever closes the step.
    if (row_.controlScene)
        playOf(owner).holdFall();
    cutHole();
    if (row_.showText)
        addDialog();
    guide_.Finger = addPointingHand(services, owner, centre_, HAND_DEPTH);
    leaveEndFunctions();

    // A press must start and end within the tighter area, but may slide to the full one before the
    // picture springs back. For a control 100 wide that is 45 and 50 from the centre. A cancelled
    // touch counts as released outside.
    dim_.setTouchHandler([this](const Touch& touch) {
        if (touch.phase == TouchPhase::Began)
            return onBegan(touch.position);
        if (touch.phase == TouchPhase::Moved)
            setPressed(isInside(touch.position, 0));
        else
            onEnded(touch.phase == TouchPhase::Ended && isInside(touch.position, PRESS_SHARE));
        return true;
    });
}

// The cell ids are tested first, so they are cells whatever `itemOfGuide` gives for them.
Spotlight::Kind Spotlight::kindOf(int id) {
    if (id == SAME_COLOR_BOMB_CELL || id == RANGE_BOMB_CELL || id == RAINBOW_CELL)
        return Kind::FieldCell;
    return itemOfGuide(id) ? Kind::Item : Kind::Control;
}

void Spotlight::cutHole() {
    if (kind_ == Kind::Item) {
        share_ = ITEM_SHARE;
        hole_.setScale(ITEM_HOLE.x, ITEM_HOLE.y);
        creSprite(services_, stencil(), "bg_item_num_dis.png", centre_ + ITEM_BADGE);
    } else if (kind_ == Kind::FieldCell) {
        share_ = Vec2(row_.id == RAINBOW_CELL ? RAINBOW_CELL_SHARE : CELL_SHARE);
        // The ball is drawn over the dim instead of being seen through a hole. The hidden sprite
        // still matters, because `isInside` measures by its size.
        hole_.setVisible(false);
        lightCell();
    }
}

void Spotlight::lightCell() {
    GuidedPlay& play = playOf(owner_);
    // `endItemGuide` may have switched field touches off until this step stands.
    play.setFieldTouchEnabled(true);
    if (row_.id == RAINBOW_CELL)
        createStillElement(services_, dim_, ElementId::Rainbow, centre_ - RAINBOW_LIFT);
    else
        lightBall(play, dim_, cellOf(row_.id));
}

// Away from items, x is squeezed so that the box stays on the screen: at a width of 640, targets
// from 0 to 640 put its centre from 235 to 405. The box goes above a target in the lower half and
// below one in the upper half.
void Spotlight::addDialog() {
    Vec2 at = screenCentre(services_);
    if (kind_ != Kind::Item) {
        const float width = screenSize(services_).width;
        at = {DIALOG_WIDTH / 2 + (width - DIALOG_WIDTH) / width * centre_.x,
              centre_.y + (centre_.y < at.y ? DIALOG_ABOVE : DIALOG_BELOW)};
    }
    createDialogBox(services_, dim_, at);
}

void Spotlight::leaveEndFunctions() {
    // The guide layer keeps these callbacks, hence the binding of each to the life of this node.
    guide_.EndFunc2 = whileAlive(*this, [this] { end(); });
    guide_.MoveEndFun = whileAlive(*this, [this] { setPressed(true); });
    guide_.MoveEndFun2 = whileAlive(*this, [this] { setPressed(false); });
}

bool Spotlight::isInside(Vec2 point, float margin) const {
    const Vec2 reach = Vec2(hole_.size().width, hole_.size().height) * (share_ - margin) / 2.0F;
    return std::abs(point.x - centre_.x) <= reach.x && std::abs(point.y - centre_.y) <= reach.y;
}

bool Spotlight::onBegan(Vec2 point) {
    isTouchBegan_ = isInside(point, PRESS_SHARE);
    // Swallowing is decided anew for each touch: off inside, so that the control or field below
    // receives the same press.
    dim_.setSwallowsTouches(!isTouchBegan_);
    if (!isTouchBegan_)
        return true;
    // Cell steps and the EXTREME_BUTTON step end as the press begins, without waiting for a
    // release.
    if (kind_ == Kind::FieldCell)
        endCellStep();
    else if (row_.id == EXTREME_BUTTON)
        end();
    else
        setPressed(true);
    return true;
}

void Spotlight::onEnded(bool inside) {
    setPressed(false);
    // The flag is cleared even on a release outside, so the next touch starts afresh.
    if (!std::exchange(isTouchBegan_, false) || !inside)
        return;
    // An item's press and a level-up end their guides themselves, once the control has taken the release.
    if (kind_ == Kind::Item)
        guide_.EndFunc = whileAlive(*this, [this] { endItemGuide(); });
    else if (row_.id != PET_LEVEL_UP)
        end();
}

void Spotlight::setPressed(bool pressed) {
    // Only a control shrinks, to 0.9, and only during a press that began inside it.
    if (kind_ == Kind::Control)
        hole_.setScale(pressed && isTouchBegan_ ? 1 - PRESS_SHARE : 1);
}

void Spotlight::leave() {
    guide_.stopSound();
    // The hand was added to the owner, not to this node, so it has to be removed separately.
    guide_.Finger.remove();
    removeFromParent();
}

void Spotlight::end() {
    leave();
    if (row_.id != EXTREME_RETURN)
        holdClock(services_, owner_, false);
    if (row_.id == EXTREME_BUTTON)
        guide_.finishGuides({EXTREME_KEY, EXTREME_RETURN, EXTREME_UNLOCK, EXTREME_BUTTON});
    if (row_.id == EXTREME_BUTTON || row_.id == START_BUTTON)
        guide_.endGuide();

    if (row_.controlScene) {
        playOf(owner_).restartFall();
        guide_.endGuide();
    } else if (row_.id == PET_FIGHT) {
        guide_.goOnTo(owner_, PET_GROW, GuideTarget{"pet_lvUpBtn.png", guide_.petGrowButton});
    } else if (row_.id == PET_LEVEL_UP) {
        // The earlier pet steps are marked as finished only now, at the end of the chain; PET_GIFT
        // was already marked when its screen closed.
        guide_.finishGuides({PET_RETURN, PETS_BUTTON, PET_FIGHT, PET_GROW, PET_LEVEL_UP});
        guide_.endGuide();
        services_.navigation.announceTaskSuccess(GUIDE_DEPTH);
    }
}

void Spotlight::endItemGuide() {
    leave();
    // The item has been chosen or used by now, and its stage decides whether the clock runs.
    holdClock(services_, owner_, false);
    // The value is present, because only steps of the Item kind come here and `kindOf` requires it
    // for them.
    if (!isNeedTarget(itemOfGuide(row_.id).value())) {
        guide_.endGuide();
        return;
    }
    GuidedPlay& play = playOf(owner_);
    const PlayLayers& layers = play.layers();
    // Until the cell step stands, a quick second tap would use the item anywhere.
    play.setFieldTouchEnabled(guide_.rowOf(row_.id + 1) == nullptr);
    // A cell step has the id of its item step plus one. The lift raises the rainbow's target by 5,
    // and `lightCell` takes it off again to set the ball on its cell.
    const Vec2 lift = row_.id == RAINBOW ? RAINBOW_LIFT : Vec2(0, 0);
    guide_.goOnTo(owner_, row_.id + 1,
                  GuideTarget{.picture = ROUND_HOLE,
                              .position = layers.getGroundBallWorldPos(cellOf(row_.id + 1)) + lift});
}

// Runs at the start of a touch that is not swallowed, so the field can still take that touch.
void Spotlight::endCellStep() {
    leave();
    holdClock(services_, owner_, false);
    guide_.endGuide();
    if (row_.controlScene)
        playOf(owner_).restartFall();
}

} // namespace quillomo
