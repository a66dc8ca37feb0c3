/*
 * Supplies the small parts that the pet screens share: figures, voices, value bars, the quality
 * badge and two buttons. The fight button reads the fighter from the services each time it shows a
 * pet and writes it there when tapped, then tells its owner through a callback. The total bonus
 * button shows how many rewards wait and pulses while there are some; its owner must ask for each
 * new count.
 */
#include "app/scenes/pets/PetWidgets.h"

#include "app/modules/PetDeals.h"
#include "app/modules/PetUtils.h"
#include "app/modules/Services.h"
#include "app/modules/SoundManage.h"
#include "app/ui/Badge.h"
#include "app/ui/effects/SpecialEffect.h"
#include "app/ui/myTool.h"
#include "base/CallIfSet.h"
#include "platform/scene/Action.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>
#include <utility>

namespace quillomo {
namespace {

constexpr float PRESSED_SCALE = 0.9F;
constexpr double BAR_SECONDS = 0.3;
constexpr float GLINT_RADIANS_A_STEP = 0.05F;
constexpr float GLINT_INSET = 10;
/// From the screen's upper right corner, and from the button's.
constexpr Vec2 TOTAL_BUTTON_INSET{55, 60};
constexpr Vec2 BADGE_INSET{20, 20};

// Gives the press its shrinking and its sound. What the button does is added by a further onClick,
// as FightButton and PetScreen do.
void makePushable(Services& services, Button& button) {
    button.setPressedScale(PRESSED_SCALE);
    button.onClick([&services] { playControlSound(services, sounds::CLICK); });
}

} // namespace

AnimationNode& addPetFigure(Services& services, Node& parent, int index, Vec2 at, int z) {
    return services.effects.quickSkeleton(parent, fmt::format("pet_{}", index), at, z);
}

void playPetVoice(Services& services, int index) {
    // The numbers run in two blocks: indices 1 to 3 give 2037 to 2039, and index 4 goes on at
    // 2045.
    services.sound.play((index <= 3 ? 2036 : 2041) + index);
}

std::string valueIcon(std::size_t place) {
    // Places count from 0, the pictures from 1.
    return fmt::format("petLvUp_addIcon{}.png", place + 1);
}

ProgressIndicator& addValueBar(Services& services, Node& parent, const std::string& frame,
                               const std::string& filling, Vec2 at) {
    Sprite& trough = creSprite(services, parent, frame, at);
    auto& bar = trough.add<ProgressIndicator>(services.resources, filling);
    bar.setPosition(trough.size().centre());
    // The caller gets the bar, not the trough around it, because the bar is what fillValueBar
    // moves.
    return bar;
}

void fillValueBar(ProgressIndicator& bar, const PetValue& value) {
    // A run still under way would otherwise pull the bar towards the old value at the same time as
    // the new one.
    bar.stopAllActions();
    bar.runAction(
        act::progressTo(BAR_SECONDS, static_cast<float>(getValuePercent(value.points, value.pointsMax))));
}

QualityBadge::QualityBadge(Services& services, Vec2 at)
    : Sprite(services.resources, "pet_qualityFrame.png"),
      badge_(creSprite(services, *this, "pet_quality1.png", size().centre())),
      glint_(creSprite(services, *this, "pet_guang.png")) {
    setPosition(at);
    // Puts the glint in its place at once, before the first step comes.
    circle();
    everyStep([this] { circle(); });
}

void QualityBadge::setQuality(int quality) {
    badge_.setPicture(fmt::format("pet_quality{}.png", quality));
}

void QualityBadge::circle() {
    constexpr float HALF_TURN = std::numbers::pi_v<float>;
    const float radius = size().height / 2 - GLINT_INSET;
    // With the sine across and the cosine upwards, angle 0 is the top and the glint moves
    // clockwise, turned by the same angle in degrees. At 0.05 a step, a round takes about 126
    // steps.
    glint_.setPosition(size().centre() + radius * Vec2(std::sin(angle_), std::cos(angle_)))
        .setRotation(angle_ * 180 / HALF_TURN);
    // Wrapping after a full turn keeps the angle small, so that a float still resolves the step
    // however long the badge is shown.
    angle_ = std::fmod(angle_ + GLINT_RADIANS_A_STEP, 2 * HALF_TURN);
}

FightButton::FightButton(Services& services, Vec2 at, Callback onChosen)
    : Button(services.resources, "pet_warBtn1.png"), services_(services), onChosen_(std::move(onChosen)) {
    setPosition(at);
    makePushable(services, *this);
    onClick([this] { choose(); });
}

// Hidden for a pet that is not owned, and disabled for the one that already fights. The index is
// kept for choose.
void FightButton::showPet(int index) {
    index_ = index;
    const bool fights = index == services_.pets.getPetWarIndex();
    setVisible(services_.pets.petAt(index).value_or(PetEntry{}).unlock);
    setEnabled(!fights);
    face().setPicture(fights ? "pet_warBtn2.png" : "pet_warBtn1.png");
}

void FightButton::choose() {
    playPetVoice(services_, index_);
    // Stored before showPet, which reads it back to show the button as taken, and before the
    // callback, so that the owner finds the new fighter in place.
    services_.pets.setPetWarIndex(index_);
    showPet(index_);
    flash();
    callIfSet(onChosen_);
}

void FightButton::flash() {
    services_.effects.createParticle({.target = *this, .id = effectId::FIGHT_FLASH});
    // The picture springs up in 0.1 seconds, fades in 0.2 and removes itself, so repeated choices
    // leave nothing behind.
    creSprite(services_, *this, "pet_fight.png")
        .setScale(0.4F)
        .runAction(act::sequence({act::scaleTo(0.1, 1), act::fadeOut(0.2), act::removeSelf()}));
}

TotalBonusButton::TotalBonusButton(Services& services)
    : Button(services.resources, "pet_totalBonusBtn.png"), services_(services),
      badge_(add<Badge>(services, face().size().centre() - BADGE_INSET)) {
    setPosition(screenSize(services).at(1, 1) - TOTAL_BUTTON_INSET);
    makePushable(services, *this);
}

void TotalBonusButton::updataRewardCount() {
    badge_.setCount(PetRewards(services_).getRewardCount());
    // Stopping the pulse midway can leave the button slightly shrunk, hence the reset of the
    // scale. It also keeps a second pulse from running on top of the first.
    stopAllActions();
    setScale(1);
    if (badge_.count() > 0)
        runAction(
            act::forever(act::sequence({act::scaleTo(0.4, 0.95F), act::scaleTo(0.4, 1), act::delay(0.2)})));
}

} // namespace quillomo
