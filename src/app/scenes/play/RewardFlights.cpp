/*
 * Plays the rewards that come down on the field: a meteor that flies in aslant from the top of the
 * screen, and an aerolite that drops straight down its column. Both functions start their actions
 * and return at once; the score pop-up and what follows come at the end of the way. The actions
 * keep a reference to the play context, which must outlive them.
 */
#include "app/scenes/play/RewardFlights.h"

#include "app/modules/Services.h"
#include "app/modules/SoundManage.h"
#include "app/scenes/hud/GameStateLayer.h"
#include "app/scenes/play/ElementPictures.h"
#include "app/scenes/play/FieldEffects.h"
#include "app/scenes/play/PlayContext.h"
#include "app/ui/Aim.h"
#include "app/ui/effects/SpecialEffect.h"
#include "app/ui/myTool.h"
#include "platform/scene/Action.h"

#include <utility>

namespace quillomo {
namespace {

constexpr int REWARD_POINTS = 2500;

constexpr int METEOR_SOUND = 2031;
constexpr int METEOR_DEPTH = ZORDER_UI_LAYER + 100;
/// From the middle of the screen's top edge.
constexpr Vec2 METEOR_START{-267, -48};
constexpr double METEOR_FLY_TIME = 0.7;

constexpr int AEROLITE_SOUND = 2032;
constexpr double AEROLITE_STAGGER = 0.3;
constexpr double AEROLITE_FALL_DELAY = 0.4;

} // namespace

void launchMeteor(PlayContext& play, Cell target, Callback onArrival) {
    Services& services = play.services;
    // On a screen of 768 by 1136 the meteor starts at (384 - 267, 1136 - 48) = (117, 1088).
    const Vec2 start = play.scene.size().at(0.5F, 1) + METEOR_START;
    const Vec2 end = play.layers.getGroundBallWorldPos(target);
    Sprite& meteor = creSprite(services, play.scene, "winEffect.png", start, METEOR_DEPTH);
    meteor.setAnchor(anchors::BOTTOM).setScale(1, 0.1F).setRotation(PointSwapRotate(end, start));
    services.sound.play(METEOR_SOUND);
    const NodeRef<ParticleSystem> trail =
        services.effects.quickParticle(meteor, "WinRewardTime.plist", {meteor.size().width / 2, 5});

    // On arrival the trail only stops emitting, so the particles already out can die away while
    // the meteor fades. The reference is tested because the trail may be gone by then.
    const auto endTrail = [trail] {
        if (trail)
            trail->stopEmitting();
    };
    // The meteor starts at a tenth of its length and is full after 0.5 seconds, beside the flight
    // of 0.7.
    meteor.runAction(act::scaleTo(0.5, 1));
    meteor.runAction(act::sequence(
        {act::moveTo(METEOR_FLY_TIME, end), act::call(endTrail), act::fadeOut(0.2), act::removeSelf(),
         act::call([&play, target] { playElimiScore(play, target, REWARD_POINTS); }),
         act::call(std::move(onArrival))}));
}

void dropAerolite(PlayContext& play, Node& layer, int star, float y, Cell target) {
    // The points are handed over before the animation starts, so they do not depend on its
    // reaching the end.
    play.layerGameState.setScore(REWARD_POINTS);
    const auto hit = [&play, target] {
        play.services.sound.play(AEROLITE_SOUND);
        playElimiScore(play, target, REWARD_POINTS);
        play.layerGameState.OpenUpdateScore();
        playEffectProps1(play, target);
    };
    // The stars fall one after another: number 2 waits 0.6 seconds, pops up in 0.25, falls in 0.4
    // and hits after 1.25.
    createStillElement(play.services, layer, ElementId::WinBomb, {cellPosition(target).x, y})
        .setScale(0)
        .runAction(act::sequence({act::delay(AEROLITE_STAGGER * star), act::scaleTo(0.15, 1.2F),
                                  act::scaleTo(0.05, 1), act::scaleTo(0.05, 1.2F),
                                  act::moveTo(AEROLITE_FALL_DELAY, cellPosition(target)).eased(Ease::BackIn),
                                  act::call(hit), act::removeSelf()}));
}

} // namespace quillomo
