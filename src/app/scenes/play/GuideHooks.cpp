/*
 * Translates events of play into calls on the guide layer, and tells play when it must wait for a
 * guide. Most hooks test the current guide's id and do nothing unless it is the one they serve.
 * The `holds...` queries are more than questions: when they return true they have already started
 * the guide, and the caller must stop there. This object keeps no state of its own; progress lives
 * in the guide layer.
 */
#include "app/scenes/play/GuideHooks.h"

#include "app/modules/GuideLayer.h"
#include "app/modules/PetUtils.h"
#include "app/modules/Services.h"
#include "app/scenes/play/ItemBar.h"
#include "base/CallIfSet.h"
#include "platform/scene/Node.h"

#include <algorithm>
#include <utility>

namespace quillomo {
namespace {

// Twice the default speed for longer: 4000 / 18 is about 222 points a second, so some 333 points
// in 1.5 seconds, against about 36 by default.
constexpr FallStartUp HURRIED_START_UP{.speed = 4 * -1000.0 / 18, .seconds = 1.5};
constexpr double ITEM_GUIDE_LOCK_SECONDS = 0.1;
constexpr Vec2 ITEM_HOLE_OFFSET{2, -2};
constexpr double SECOND_DROP_DELAY = 0.5;
constexpr int SECOND_DROP_STEP = 3;

} // namespace

GuideHooks::GuideHooks(Services& services, Node& scene)
    : services_(services), guide_(services.guide), scene_(scene) {}

bool GuideHooks::isGuideOpen() const {
    return guide_.getIsOpenGUide();
}

FallStartUp GuideHooks::fallStartUp() const {
    return guide_.isQuickDown() ? HURRIED_START_UP : FallStartUp{};
}

void GuideHooks::playStarted() const {
    guide_.setGuideID(scene_);
}

void GuideHooks::loadGuide(ItemBar& itemBar, Node& touchLayer) const {
    guide_.setGuideID(scene_);
    if (guide_.getGuideID() != guideId::STEP_BOOST)
        guide_.SetIsInGuideIng(false);
    const auto& rows = guide_.getGuideTable();
    // The first row that controls the scene at this checkpoint wins; any later match is ignored.
    const auto row = std::ranges::find_if(rows, [this](const GuideRow& each) {
        return each.controlScene && each.checkpoint == guide_.getCheckPoint();
    });
    if (row == rows.end())
        return;
    const std::optional<int> item = itemOfGuide(row->id);
    // The buttons are held off for an item's guide even when it was finished in an earlier attempt.
    if (item)
        holdItemsBriefly(itemBar, touchLayer);
    guide_.setCutStep(1);
    if (guide_.isFinished(row->id))
        return;
    // The item is granted only here, after the check for a finished guide, so replaying the level
    // does not grant it again.
    guide_.setGuideID(scene_, row->id, item ? std::optional(prepareItem(*item, itemBar)) : std::nullopt);
}

void GuideHooks::holdItemsBriefly(ItemBar& itemBar, Node& touchLayer) const {
    const auto enable = [&itemBar, &touchLayer](bool enabled) {
        itemBar.setButtonLayerEnabled(enabled);
        touchLayer.setTouchEnabled(enabled);
    };
    enable(false);
    // The copied lambda still refers to the bar and the layer, so both must outlive the delay.
    scene_.after(ITEM_GUIDE_LOCK_SECONDS, [enable] { enable(true); });
}

GuideTarget GuideHooks::prepareItem(int item, ItemBar& itemBar) const {
    itemBar.addTempItem(item, 1);
    return {.picture = ROUND_HOLE, .position = itemBar.worldPositionOf(slotOfItem(item)) + ITEM_HOLE_OFFSET};
}

void GuideHooks::slowFallStarted() const {
    // Counted before the comparison, so the group that starts now is included.
    guide_.AddBallNum(1);
    if (guide_.getGuideID() == guideId::FIRST_MATCH && guide_.getBallNum() == FIRST_TARGET_GROUP)
        guide_.goOnTo(scene_, guideId::FIRST_TARGET);
}

void GuideHooks::itemStarted() const {
    // The callback is taken out before it runs, so it runs once and may itself set a new
    // `EndFunc`.
    if (itemOfGuide(guide_.getGuideID()) && guide_.getIsOpenGUide())
        callIfSet(std::exchange(guide_.EndFunc, nullptr));
}

void GuideHooks::roundEnded(Callback disablePause) const {
    if (guide_.getGuideID() != guideId::MAKE_BOMB)
        return;
    // The layer is created now, in the capture, and not when the timer fires; it therefore covers
    // the whole delay.
    scene_.after(SECOND_DROP_DELAY,
                 [this, layer = guide_.createNoTouchLayer(), disablePause = std::move(disablePause)] {
                     layer.remove();
                     disablePause();
                     guide_.setCutStep(SECOND_DROP_STEP);
                     guide_.setGuideID(scene_, guideId::FIRE_BOMB);
                 });
}

void GuideHooks::playEnded() const {
    guide_.AddBallNum(0);
}

void GuideHooks::rewardTimeBegan() const {
    guide_.removeTeshuPaoPao();
}

bool GuideHooks::holdsPass() const {
    // The order matters: `holdFor` starts a guide, so it may run only once the current guide is
    // known to fit.
    return guide_.getGuideID() == guideId::DROP && holdFor(guideId::FIRST_MATCH);
}

bool GuideHooks::holdsPetSkill() const {
    const std::optional<PetEntry> pet = services_.pets.fightPet();
    const bool firstPetFights = pet && pet->id == ItemId::FIRST_PET;
    return firstPetFights && guide_.getGuideID() == guideId::NONE && holdFor(guideId::PET_SKILL);
}

// False leaves everything unchanged, so play continues instead of waiting for a guide that is
// missing or already finished.
bool GuideHooks::holdFor(int id) const {
    const GuideRow* row = guide_.rowOf(id);
    if (row == nullptr || guide_.isFinished(id))
        return false;
    guide_.setCutStep(row->cutStep);
    guide_.goOnTo(scene_, id);
    return true;
}

void GuideHooks::replayChosen(Node& pausePanel) const {
    guide_.setGuideID(pausePanel);
}

void GuideHooks::showSpecialBubbles() const {
    guide_.TeShuPaoPao(scene_, BubblePanelUse::Help);
}

} // namespace quillomo
