/*
 * Shows the fighting pet with its energy bar, and turns passes into energy and energy into an
 * attack. The energy object holds the true amount and changes at once, and the number follows it
 * immediately. The bar, the glow and the pet's pulse wait for sparks that fly in from where the
 * objects vanished. An attack runs from PlayerSkillAi() through timed actions and the end of the
 * skeleton's motion, which brings the pet back. The attacking flag ties the two together, so that
 * a spark landing meanwhile cannot disturb the attack.
 */
#include "app/scenes/pets/PetForGameMain.h"

#include "app/data/ItemId.h"
#include "app/modules/GuideLayer.h"
#include "app/modules/PetUtils.h"
#include "app/modules/Services.h"
#include "app/modules/SoundManage.h"
#include "app/modules/tasks/TaskManageEx.h"
#include "app/scenes/pets/PetWidgets.h"
#include "app/ui/effects/SpecialEffect.h"
#include "app/ui/myTool.h"
#include "platform/scene/Action.h"

#include <fmt/format.h>

#include <algorithm>

namespace quillomo {
namespace {

constexpr Vec2 SLOT_PLACE{129, 60};
constexpr Vec2 GLOW_PLACE{129, 90};
constexpr Vec2 LOCK_PLACE{127, 65};
constexpr Vec2 PET_PLACE{129, 70};
constexpr Vec2 BAR_PLACE{129, 12};
constexpr int SLOT_DEPTH = 1;
constexpr int PET_DEPTH = 100;
constexpr int BAR_DEPTH = 101;
constexpr int SPARK_DEPTH = 400;

constexpr float RESTING_SCALE = 0.5F;
constexpr float PULSE_SCALE = 0.6F;
constexpr float ATTACK_SCALE = 0.8F;
constexpr Vec2 ATTACK_STEP{6, 25};
constexpr double ATTACK_SPEED = 1.5;
constexpr Vec2 BURST_PLACE{90, 50};
constexpr int RELEASE_SOUND = 2014;

/// The length of each small motion and pause of the pet.
constexpr double BEAT = 0.1;
constexpr double BAR_SECONDS = 0.3;
/// The sparks set off a little more slowly than the pass plays.
constexpr double SPARK_LAG = 1.3;
constexpr double SPARK_SECONDS = 0.6;
constexpr Vec2 SPARK_AIM{30, 10};

/// The second and the fourth pet stand a little off the slot's middle.
float sideStepOf(int index) {
    if (index == 2)
        return -13;
    return index == 4 ? 5 : 0;
}

PetEnergy startingEnergy(Services& services, const PetEntry& pet) {
    const PetLevelRow& row = services.pets.getPetLvData(pet.id, pet.lv);
    // An advanced skill replaces the basic one, and 0 means that the pet's level has none.
    const int advanced = row.skill(SkillStage::Advanced);
    const PetPowers powers{.cap = services.pets.getPetTableData(pet.id).energyTop,
                           .passBonus = row.bonus(PetBonus::Energy),
                           .activeSkill = advanced != 0 ? advanced : row.skill(SkillStage::Basic),
                           .passiveSkill = row.skill(SkillStage::Passive)};
    // Until the tutorial has shown the skill, the first pass fills the first pet.
    const bool isTaught = pet.id == ItemId::FIRST_PET && !services.guide.isFinished(guideId::PET_SKILL);
    return {powers, isTaught ? powers.cap - 1 : 0};
}

} // namespace

PetForGameMain::PetForGameMain(Services& services) : services_(services) {
    const std::optional<PetEntry> pet = services.pets.fightPet();
    if (pet) {
        // The energy must be in place before addSlot(), which draws the bar and the number from
        // it.
        energy_ = startingEnergy(services, *pet);
        addFigure(*pet);
    } else {
        creSprite(services, *this, "bg_pet_key.png", LOCK_PLACE, PET_DEPTH);
    }
    addSlot();
    services.tasks.upDateTask({.type = TaskType::UsePet, .key = pet ? std::optional(pet->id) : std::nullopt});
}

void PetForGameMain::addFigure(const PetEntry& pet) {
    const int index = pet.id - ItemId::FIRST_PET + 1;
    restingPlace_ = PET_PLACE + Vec2(sideStepOf(index), 0);
    figure_ = &addPetFigure(services_, *this, index, restingPlace_, PET_DEPTH);
    figure_->setScale(RESTING_SCALE);
    // The handler is set before the first motion starts, since the end of "jump" is what leads on
    // to "normal".
    figure_->onMotionEnd([this](AnimationNode&, const std::string& motion) { motionEnded(motion); });
    figure_->play("jump");
}

void PetForGameMain::addSlot() {
    creSprite(services_, *this, "bg_pet.png", SLOT_PLACE, SLOT_DEPTH);
    glow_ = &creSprite(services_, *this, "guide_pet_nengliang.png", GLOW_PLACE, SLOT_DEPTH).setOpacity(0);
    Node& gauge = addAt(BAR_DEPTH).setPosition(BAR_PLACE);
    bar_ = &addValueBar(services_, gauge, "bg_pet_progress.png", "bg_pet_progress2.png", {});
    // The bar is set directly here, so the starting energy shows without an animation.
    bar_->setPercent(barPercent());
    label_ = &creLabel(services_, gauge, "", {}, {.size = 14, .outline = {colors::GREEN_LINE, 2}});
    writeEnergy();
}

Vec2 PetForGameMain::getPetPoint() const {
    return figure_ != nullptr ? figure_->position() : PET_PLACE;
}

float PetForGameMain::barPercent() const {
    const auto cap = static_cast<float>(energy_.powers().cap);
    // Energy above the cap still gives a full bar, though the number shows it all: 30 of 120 is
    // 25, and 150 of 120 is 100. A cap of 0 gives a full bar instead of a division by zero.
    return cap > 0 ? std::min(static_cast<float>(energy_.energy()) / cap, 1.0F) * 100 : 100;
}

void PetForGameMain::writeEnergy() {
    label_->setText(fmt::format("{}/{}", energy_.energy(), energy_.powers().cap));
}

void PetForGameMain::moveBar() {
    // Several sparks may land close together. Each one stops the running motion and starts a new
    // one from where the bar is, towards the energy held at that moment.
    bar_->stopAllActions();
    bar_->runAction(act::progressTo(BAR_SECONDS, barPercent()));
}

std::optional<int> PetForGameMain::addPetEn(int balls, const std::vector<EnergySource>& sources) {
    // A pass that the pet does not feed on changes nothing and sends no sparks.
    if (!energy_.feedsOn(balls))
        return std::nullopt;
    const std::optional<int> skill = energy_.absorb(balls);
    for (const EnergySource& source : sources)
        after(source.seconds * SPARK_LAG,
              [this, from = source.position, to = getPetPoint() + SPARK_AIM] { launchSpark(from, to); });
    writeEnergy();
    return skill;
}

void PetForGameMain::launchSpark(Vec2 from, Vec2 to) {
    ParticleSystem& spark = services_.effects.createEmitter(
        {.target = *this, .id = effectId::ENERGY_SPARK, .position = from, .z = SPARK_DEPTH});
    const auto arrive = [this, &spark] {
        spark.stopEmitting();
        absorbSpark();
    };
    spark.setScale(1).runAction(
        act::sequence({act::moveTo(SPARK_SECONDS, to), act::delay(BEAT), act::call(arrive)}));
}

void PetForGameMain::absorbSpark() {
    moveBar();
    glow_->stopAllActions();
    glow_->runAction(act::sequence({act::fadeIn(BEAT), act::fadeOut(0.01)}));
    // A pulse would stop all the figure's actions, including the call that clears the flag after
    // an attack, and the pet would then count as attacking for good.
    if (isAttacking_)
        return;
    figure_->stopAllActions();
    figure_->runAction(act::sequence({act::scaleTo(BEAT, PULSE_SCALE), act::scaleTo(BEAT, RESTING_SCALE)}));
}

bool PetForGameMain::PlayerSkillAi() {
    // The energy is spent before anything is shown, so a refused release leaves the sound, the bar
    // and the pet untouched.
    if (!energy_.release())
        return false;
    services_.sound.play(RELEASE_SOUND);
    writeEnergy();
    moveBar();
    playAttack();
    return true;
}

void PetForGameMain::playAttack() {
    isAttacking_ = true;
    figure_->setTimeScale(ATTACK_SPEED).play("attack");
    // A pulse still running would work against the attack's scaling, so it is stopped first. The
    // burst follows after three beats, 0.3 seconds in.
    figure_->stopAllActions();
    figure_->runAction(act::sequence(
        {act::delay(BEAT),
         act::parallel({act::scaleTo(BEAT, ATTACK_SCALE), act::moveTo(BEAT, restingPlace_ + ATTACK_STEP)}),
         act::delay(BEAT), act::call([this] { addBurst(); })}));
}

void PetForGameMain::addBurst() {
    // The burst plays two motions in turn: the end of "action" starts "boom" with additive
    // blending, and the end of that removes the node.
    const auto goOn = [](AnimationNode& burst, const std::string& ended) {
        if (ended == "action") {
            burst.setBlend(Blend::Additive);
            burst.play("boom");
        } else {
            burst.removeFromParent();
        }
    };
    AnimationNode& burst = services_.effects.createSkeletonEffect(
        {.target = *figure_, .id = effectId::PET_ATTACK, .position = BURST_PLACE, .fun = goOn});
    burst.setScale(2);
    burst.play("action");
}

void PetForGameMain::motionEnded(const std::string& motion) {
    // The flag falls only when the pet is back in its resting place and size, not when the motion
    // ends. Every motion, "attack" included, is followed by "normal" at ordinary speed.
    if (motion == "attack")
        figure_->runAction(act::sequence(
            {act::parallel({act::scaleTo(BEAT, RESTING_SCALE), act::moveTo(BEAT, restingPlace_)}),
             act::call([this] { isAttacking_ = false; })}));
    figure_->setTimeScale(1).play("normal");
}

} // namespace quillomo
