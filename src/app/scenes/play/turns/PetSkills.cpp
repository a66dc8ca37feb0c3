/*
 * Plans a skill against the field and then plays it on timers: the pet's wind-up, one spark for
 * each target, and the blast when the flight time is over. The plan is copied through the delays,
 * so the strike uses the targets found at the moment of firing. The PetSkill phase opens before
 * the wind-up and closes in strike. The delayed callbacks hold `this`, so the object has to
 * outlive them.
 */
#include "app/scenes/play/turns/PetSkills.h"

#include "app/modules/Services.h"
#include "app/rules/turns/PetSkillPlans.h"
#include "app/scenes/pets/PetForGameMain.h"
#include "app/scenes/play/PlayContext.h"
#include "app/scenes/play/passes/BlastEffects.h"
#include "app/scenes/play/passes/PassRunner.h"
#include "app/ui/effects/SpecialEffect.h"
#include "platform/scene/Action.h"

namespace quillomo {
namespace {

constexpr int SPARK_DEPTH = 400;
/// The pet's attack motion plays first.
constexpr double WIND_UP_SECONDS = 1.3;
constexpr double LEG_SECONDS = 0.25;
// Four legs of 0.25 seconds make 1 second. The strike is timed by this and not by the sparks, so
// another leg in sparkFlight needs a new factor here.
constexpr double FLIGHT_SECONDS = 4 * LEG_SECONDS;
constexpr Vec2 SPARK_START{115, 40};
/// Taken off the way from the pet to the target, it leaves the last leg.
constexpr Vec2 LOOPS_OFFSET{180, 545};

// Each leg starts where the one before ended. The first three are the same for every target and
// add up to (120, 570); only the last depends on the target.
Action sparkFlight(Vec2 lastLeg) {
    return act::sequence({act::bezierBy(LEG_SECONDS, {-80, 0}, {40, 350}, {140, 350}),
                          act::bezierBy(LEG_SECONDS, {180, 0}, {110, -180}, {-20, -180}),
                          act::bezierBy(LEG_SECONDS, {-180, 0}, {-150, 400}, {0, 400}),
                          act::bezierBy(LEG_SECONDS, {300, 0}, lastLeg + Vec2(300, 0), lastLeg)});
}

} // namespace

PetSkills::PetSkills(PlayContext& play, PassRunner& passes)
    : play_(play), passes_(passes), sparkLayer_(addFieldNode(play.scene, SPARK_DEPTH)) {}

bool PetSkills::petSkillEnable(int skill) {
    const std::optional<PetSkillPlan> plan = planPetSkill(play_.field, skill, play_.services.dice);
    if (plan)
        playPetSkillAni(*plan);
    // True means that the skill has started; the blast follows 1.3 + 1 = 2.3 seconds later.
    return plan.has_value();
}

void PetSkills::playPetSkillAni(const PetSkillPlan& plan) {
    play_.state.phases.startTurn(RoundPhase::PetSkill);
    play_.syncClock();
    play_.scene.after(WIND_UP_SECONDS, [this, plan] {
        for (const Cell target : plan.targets)
            launchSpark(target);
        play_.scene.after(FLIGHT_SECONDS, [this, plan] { strike(plan); });
    });
}

void PetSkills::launchSpark(Cell target) {
    const Vec2 pet = play_.pet.getPetPoint();
    ParticleSystem& spark =
        play_.services.effects.quickParticle(sparkLayer_, "test1.plist", pet + SPARK_START);
    // The action runs on the spark itself, so the captured reference is valid when the call is
    // made.
    spark.runAction(act::sequence({sparkFlight(cellPosition(target) - pet - LOOPS_OFFSET),
                                   act::call([&spark] { spark.stopEmitting(); })}));
}

// The pet's phase is ended before the blast is handed to the passes. Every target then shows every
// effect: three targets with two effects make six explosions.
void PetSkills::strike(const PetSkillPlan& plan) {
    play_.state.phases.endTurn(RoundPhase::PetSkill);
    play_.syncClock();
    passes_.useBlast(plan.blast);
    for (const Cell target : plan.targets) {
        for (const BombType effect : plan.effects)
            runBombExplosionAni(play_, effect, target);
    }
}

} // namespace quillomo
