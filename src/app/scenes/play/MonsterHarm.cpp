/*
 * Shows a harm at once but takes it off the hit points only when its animation time is over. Until
 * then it waits in running_ under the monster's key, at most one per monster, and isSettled reads
 * that map. When the time is up, callfunAfterMonsterHarm applies the amount and, at zero, plays
 * the death, tells the handler and removes the monster from the field.
 */
#include "app/scenes/play/MonsterHarm.h"

#include "app/modules/Services.h"
#include "app/scenes/play/PlayContext.h"
#include "app/ui/effects/SpecialEffect.h"
#include "app/ui/myTool.h"
#include "platform/animation/ShatterSprite.h"
#include "platform/scene/Action.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace quillomo {
namespace {

constexpr double SHRINK_SECONDS = 0.1;
constexpr double SWELL_SECONDS = 0.3;
constexpr float SHRUNK_SCALE = 0.85F;

constexpr Vec2 TEXT_START{0, 40};
constexpr Vec2 TEXT_DRIFT{40, 40};
constexpr double TEXT_SECONDS = 1.5;
constexpr float TEXT_END_OPACITY = 0.65F * 255;

constexpr float FRAGMENT_SIDE = 10;
constexpr float FRAGMENT_SCALE = 4;

/// By kind of monster.
constexpr std::array DEATH_PICTURES{"ShilaimuBoss_big.png", "MoguBoss_big.png", "XiaocaoBoss_big.png",
                                    "WoniuBoss_big.png"};

// The moves add up to zero, so the picture is back on its cell when the fragments take its place.
Action deathShake() {
    return act::sequence({act::moveBy(0.05, {20, 0}), act::moveBy(0.1, {-40, 0}), act::moveBy(0.1, {40, 0}),
                          act::moveBy(0.05, {-20, 0})});
}

} // namespace

MonsterHarm::MonsterHarm(PlayContext& play, DeathHandler onDeath)
    : play_(play), onDeath_(std::move(onDeath)) {}

void MonsterHarm::harmMonsters(const std::map<int, int>& harms) {
    for (const auto& [key, amount] : harms)
        harmMonster(key, amount);
}

void MonsterHarm::harmMonstersOnce(const std::map<int, int>& harms) {
    for (auto& [key, monster] : play_.field.tbMonsterList) {
        // The mark is set only for monsters that the harms name, as the key is tested first.
        // harmMonster removes nothing from the list at once, since deaths wait for the timer, so
        // the loop may call it while it walks the list.
        if (harms.contains(key) && !std::exchange(monster.bMarkHarm, true))
            harmMonster(key, harms.at(key));
    }
}

void MonsterHarm::resetAllMonsterMarkHarm() {
    for (auto& [key, monster] : play_.field.tbMonsterList)
        monster.bMarkHarm = false;
}

void MonsterHarm::harmMonster(int key, int amount) {
    if (!play_.field.tbMonsterList.contains(key))
        return;
    // A new harm cuts the running one short, and takes over its test for death.
    if (const auto cut = running_.extract(key)) {
        cut.mapped().pulse.stop();
        cut.mapped().end.stop();
        // The amount cut short still counts. With 5 hit points, a running harm of 3 and a new one
        // of 4, the monster drops to 2 now and to 0 when the new harm ends. Even at 0 it stays on
        // the field until then.
        takeOff(key, cut.mapped().amount);
    }
    showHarmText(key, amount);
    RunningHarm& harm = running_[key];
    harm.amount = amount;
    // The key is captured and looked up again when the time is up. A monster without a boss
    // background has no pulse, but its harm is timed all the same.
    harm.end =
        play_.scene.after(SHRINK_SECONDS + SWELL_SECONDS, [this, key] { callfunAfterMonsterHarm(key); });
    if (Node* bossBg = play_.view.monsterPicture(key)->childByName(SpecialEffect::BOSS_BG))
        harm.pulse = bossBg->runAction(
            act::sequence({act::scaleTo(SHRINK_SECONDS, SHRUNK_SCALE), act::scaleTo(SWELL_SECONDS, 1)}));
}

void MonsterHarm::showHarmText(int key, int amount) {
    const TextStyle style{.size = 38, .color = {200, 30, 30}, .outline = {Color::hex(0x101010), 3}};
    creLabel(play_.services, *play_.view.monsterPicture(key), "-" + std::to_string(amount), TEXT_START, style,
             depths::MESSAGE)
        .runAction(act::sequence({act::parallel({act::moveBy(TEXT_SECONDS, TEXT_DRIFT),
                                                 act::fadeTo(TEXT_SECONDS, TEXT_END_OPACITY)}),
                                  act::removeSelf()}));
}

void MonsterHarm::takeOff(int key, int amount) {
    MonsterRecord& monster = play_.field.tbMonsterList.at(key);
    // A harm greater than what is left stops at zero, so the view is never given a negative
    // number.
    monster.nCurHP = std::max(0, monster.nCurHP - amount);
    play_.view.showHitPoints(key);
}

void MonsterHarm::callfunAfterMonsterHarm(int key) {
    takeOff(key, running_.extract(key).mapped().amount);
    const MonsterRecord& monster = play_.field.tbMonsterList.at(key);
    if (monster.nCurHP > 0)
        return;
    play_.view.monsterPicture(key)->setVisible(false);
    runMonsterDeadAni(monster);
    onDeath_(monster);
    // Must come last: the animation and the handler read the record through a reference into the
    // list, which the removal ends.
    play_.field.removeMonster(key);
}

void MonsterHarm::runMonsterDeadAni(const MonsterRecord& monster) {
    // The kinds of monster must follow Slime without a gap and in the order of the pictures. Slime
    // itself gives index 0, and a kind beyond the last picture makes at() throw.
    const std::string picture = DEATH_PICTURES.at(toNumber(monster.nType) - toNumber(ElementId::Slime));
    const Vec2 centre = cellPosition(monster.tbPos);
    // Among the balls, under the obstacles and the other monsters.
    Node& layer = play_.layers.sprGroundBallNode;
    // Runs after this method has returned and the record has left the field, so picture and centre
    // are captured by value.
    const auto shatter = [&resources = play_.services.resources, &layer, picture, centre] {
        layer.add<ShatterSprite>(resources, "battle/" + picture, FRAGMENT_SIDE, FRAGMENT_SCALE)
            .setPosition(centre);
    };
    creSprite(play_.services, layer, picture, centre)
        .runAction(act::sequence({deathShake(), act::call(shatter), act::removeSelf()}));
}

} // namespace quillomo
