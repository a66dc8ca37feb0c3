/*
 * Each action is a chain of callbacks driven by scene delays and node actions: a motion starts,
 * the wind-up passes, the shots or the swallow change the field, and the monster goes back to its
 * idle motion before `done` is called. The two spitting actions share shootInTurn, which starts a
 * shot only when the one before has reported its hit, while a swallow handles its bombs together.
 * Targets are picked as each shot starts, so a later shot sees what the earlier ones changed. A
 * shot or swallow that finds no target still reports back, or the chain would never reach `done`.
 */
#include "app/scenes/play/turns/MonsterAttacks.h"

#include "app/modules/Services.h"
#include "app/rules/level/Draws.h"
#include "app/rules/turns/MonsterPlans.h"
#include "app/scenes/hud/GameStateLayer.h"
#include "app/scenes/play/ElementPictures.h"
#include "app/scenes/play/PlayContext.h"
#include "app/ui/Aim.h"
#include "app/ui/effects/SpecialEffect.h"
#include "platform/nodes/Sprite.h"
#include "platform/scene/Action.h"

#include <algorithm>
#include <memory>
#include <string_view>

namespace quillomo {
namespace {

constexpr double WIND_UP_SECONDS = 1.5;
// Counted from the start of the action, like the wind-up, and shorter than it, so the firing
// motion begins 0.3 seconds before the first ball leaves.
constexpr double MUSHROOM_READY_SECONDS = 1.2;
constexpr double MUSHROOM_REST_SECONDS = 0.7;
constexpr double SPIT_SECONDS = 0.6;
constexpr Vec2 MUSHROOM_MOUTH{-15, 0};
constexpr float SPAT_START_SCALE = 0.2F;
constexpr float SPAT_END_SCALE = 0.5F;

constexpr double ICE_SHOT_SECONDS = 0.5;
constexpr double ICE_FADE_SECONDS = 0.2;
constexpr Vec2 ICE_LINE_TIP{0.5F, 0.1F};

// Both the flight of the sparks and the wait before the bombs leave the field, so the two end
// together. The aura's fade of 1 second fits inside it.
constexpr double SWALLOW_SECONDS = 1.2;
constexpr double AURA_FADE_SECONDS = 1;
constexpr float SWALLOWED_SPARK_SCALE = 0.7F;

/// One spit or shot, which calls its argument when it has hit.
using Shot = std::function<void(const Callback&)>;

// The reference points into the field's own list, so the actions copy the position and ability
// into their callbacks, or look the monster up again after a delay, rather than hold on to it.
const MonsterRecord& monsterOf(const PlayContext& play, int key) {
    return play.field.tbMonsterList.at(key);
}

// The cast gives null both for a missing picture and for one that is not animated. The motion is
// then skipped, but the action's timing goes on unchanged.
void playMotion(const PlayContext& play, int key, std::string_view motion) {
    if (auto* animation = dynamic_cast<AnimationNode*>(play.view.monsterPicture(key)))
        animation->play(motion);
}

/// At least one shot is made.
void shootInTurn(const Shot& shot, int nSalivaRemain, const Callback& done) {
    // The count is tested only after a hit: 3 gives shots with 3, 2 and 1 remaining and then
    // `done`, and 0 still gives one shot. The callback holds copies of `shot` and `done` because
    // this call has returned long before a flying shot hits.
    shot([shot, nSalivaRemain, done] {
        if (nSalivaRemain > 1)
            shootInTurn(shot, nSalivaRemain - 1, done);
        else
            done();
    });
}

AnimationNode& addSnailEffect(PlayContext& play, int id, Cell cell, bool autoRemove) {
    return play.services.effects.createSkeletonEffect({.target = play.layers.sprMonsterSpitNode,
                                                       .id = id,
                                                       .position = cellPosition(cell),
                                                       .z = ZORDER_MONSTER_SPIT_NODE,
                                                       .autoRemove = autoRemove});
}

// The flying ball is only a picture, and the target cell is not reserved meanwhile. Two balls in
// the air at once could pick the same cell, which is why the shots have to run one after the
// other.
void runMonsterSpitBallAni(PlayContext& play, Cell mushroom, const Callback& hit) {
    const std::optional<Cell> target = getRandomSpitBallSpace(play.field, play.services.dice);
    // With no cell to hit, the callback runs at once, so the remaining shots are gone through
    // without any delay.
    if (!target) {
        hit();
        return;
    }
    // Drawn before the flight, so that the picture in the air and the ball set on landing have the
    // same colour.
    const ElementId color =
        drawFrom(play.layerGameState.provider().colors().randTbDetermineColor, play.services.dice);
    const auto land = [&play, cell = *target, color] {
        play.field.tbGroundBall.set(cell, color);
        play.view.refresh(FieldLayer::Ball);
    };
    // The order at the end matters: the flying picture goes, the ball enters the field, and only
    // then is the hit reported, since that may start the next shot, which must find this cell
    // taken.
    createStillElement(play.services, play.layers.sprMonsterSpitNode, color,
                       cellPosition(mushroom) + MUSHROOM_MOUTH)
        .setScale(SPAT_START_SCALE)
        .runAction(act::sequence({act::parallel({act::scaleTo(SPIT_SECONDS, SPAT_END_SCALE),
                                                 act::moveTo(SPIT_SECONDS, cellPosition(*target))}),
                                  act::removeSelf(), act::call(land), act::call(hit)}));
}

// Takes the aura by reference because the first shot that finds a target creates it and later
// shots reuse it. If no shot finds one, no aura appears.
void runMonsterSpitIceAni(PlayContext& play, Cell snail, NodeRef<>& aura, const Callback& hit) {
    const std::optional<Cell> target = getRandomSpitIceSpace(play.field, play.services.dice);
    if (!target) {
        hit();
        return;
    }
    if (!aura)
        aura = addSnailEffect(play, effectId::SNAIL_AURA, snail, false);
    // Only the obstacle layer is written; the ball in the cell keeps its place in its own layer.
    const auto freeze = [&play, cell = *target] {
        addSnailEffect(play, effectId::ICE_HIT, cell, true);
        play.field.tbObstacle.set(cell, newObstacle(ElementId::Ice));
        play.view.refresh(FieldLayer::Obstacle);
    };
    const Vec2 from = cellPosition(snail);
    const Vec2 to = cellPosition(*target);
    // The line starts at a tenth of its height and stretches while it moves. The ice is set after
    // the flight and the fade, 0.5 + 0.2 = 0.7 seconds after the shot begins.
    play.layers.sprMonsterSpitNode.add<Sprite>(play.services.resources, "iceEffectLine.png")
        .setScale(1, 0.1F)
        .setAnchor(ICE_LINE_TIP)
        .setPosition(from)
        .setRotation(PointSwapRotate(to, from))
        .runAction(act::sequence(
            {act::parallel({act::moveTo(ICE_SHOT_SECONDS, to), act::scaleTo(ICE_SHOT_SECONDS, 1)}),
             act::fadeOut(ICE_FADE_SECONDS), act::removeSelf(), act::call(freeze), act::call(hit)}));
}

// Moves pictures only. The bomb itself stays in the field until runMonsterSwallowBombAni erases
// it, when the spark has reached the centre of the screen.
void suckBomb(PlayContext& play, Cell cell) {
    play.services.effects.quickParticle(play.layers.sprMonsterSpitNode, "test1.plist", cellPosition(cell))
        .setScale(SWALLOWED_SPARK_SCALE)
        .runAction(
            act::sequence({act::moveTo(SWALLOW_SECONDS, SCREEN_DESIGN_SIZE.centre()), act::removeSelf()}));
    // A bomb without a picture, or a picture without an effect, has nothing to fade; its spark
    // flies all the same.
    const Node* picture = play.view.picture(FieldLayer::Bomb, cell);
    if (Node* aura = picture ? bombEffectOf(*picture) : nullptr)
        aura->runAction(act::fadeOut(AURA_FADE_SECONDS));
}

void runMonsterSwallowBombAni(PlayContext& play, int nAppetite, const Callback& swallowed) {
    const std::vector<Cell> bombs = getRandomSwallowBombSpace(play.field, nAppetite, play.services.dice);
    if (bombs.empty()) {
        swallowed();
        return;
    }
    for (const Cell cell : bombs)
        suckBomb(play, cell);
    // The list is copied into the callback, so exactly the bombs whose sparks were shown are
    // erased. One refresh after the loop covers them all.
    play.scene.after(SWALLOW_SECONDS, [&play, bombs, swallowed] {
        for (const Cell cell : bombs)
            play.field.tbBomb.erase(cell);
        play.view.refresh(FieldLayer::Bomb);
        swallowed();
    });
}

/// Ends the action: the monster idles again.
Callback restThen(PlayContext& play, int key, const Callback& done) {
    return [&play, key, done] {
        playMotion(play, key, "normal");
        done();
    };
}

} // namespace

// With three balls that all find a cell, the action takes 1.5 seconds of wind-up, 3 × 0.6 of
// spitting and 0.7 of rest, 4 seconds in all.
void recSpitBall(PlayContext& play, int key, const Callback& done) {
    const MonsterRecord& mushroom = monsterOf(play, key);
    const Shot spit = [&play, centre = mushroom.tbPos](const Callback& hit) {
        runMonsterSpitBallAni(play, centre, hit);
    };
    const Callback windDown = [&play, key, done] {
        playMotion(play, key, "fire_off");
        play.scene.after(MUSHROOM_REST_SECONDS, restThen(play, key, done));
    };
    playMotion(play, key, "fire_ready");
    play.scene.after(MUSHROOM_READY_SECONDS, [&play, key] { playMotion(play, key, "fire_on"); });
    play.scene.after(WIND_UP_SECONDS, [spit, balls = mushroom.nAbility.value_or(0), windDown] {
        shootInTurn(spit, balls, windDown);
    });
}

void recSpitIce(PlayContext& play, int key, const Callback& done) {
    const MonsterRecord& snail = monsterOf(play, key);
    // Shared because the shot is copied for each round of shootInTurn and the wind-down needs the
    // same reference: a shot fills it in, and the wind-down removes the node.
    const auto aura = std::make_shared<NodeRef<>>();
    const Shot shoot = [&play, centre = snail.tbPos, aura](const Callback& hit) {
        runMonsterSpitIceAni(play, centre, *aura, hit);
    };
    const Callback windDown = [aura, rest = restThen(play, key, done)] {
        aura->remove();
        rest();
    };
    playMotion(play, key, "attack");
    play.scene.after(WIND_UP_SECONDS, [shoot, shots = snail.nAbility.value_or(0), windDown] {
        shootInTurn(shoot, shots, windDown);
    });
}

void recSwallowBomb(PlayContext& play, int key, const Callback& done) {
    playMotion(play, key, "attack");
    play.scene.after(WIND_UP_SECONDS, [&play, key, rest = restThen(play, key, done)] {
        const NodeRef<> effectSwallow =
            play.services.effects.createSkeletonEffect({.target = play.layers.sprEffectNode,
                                                        .id = effectId::SWALLOW,
                                                        .position = SCREEN_DESIGN_SIZE.centre(),
                                                        .z = ZORDER_EFFECT_NODE});
        // The appetite is read only now, after the wind-up, so the monster must still be listed
        // under its key. With no bombs to take, the callback runs inside this call and the effect
        // is removed immediately.
        runMonsterSwallowBombAni(play, monsterOf(play, key).nAbility.value_or(0), [effectSwallow, rest] {
            effectSwallow.remove();
            rest();
        });
    });
}

} // namespace quillomo
