/*
 * Builds short-lived celebration nodes whose action sequences end by removing them. The chain and
 * multi-colour banners go through `addInPlaceOf`, so a new one pushes out its predecessor, while
 * the title is not tracked. `showChain` also sets a timer for `launchFireworks`, which picks a
 * pattern by chain length; lengths from 2 up end in `burstInRow`, length 2 by way of
 * `launchRockets`.
 */
#include "app/scenes/hud/BonusEffects.h"

#include "app/modules/Services.h"
#include "app/modules/SoundManage.h"
#include "app/rules/level/ScoreKeeper.h"
#include "app/scenes/hud/Banners.h"
#include "app/scenes/hud/HudLayout.h"
#include "app/ui/effects/SpecialEffect.h"
#include "app/ui/myTool.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace quillomo {
namespace {

using namespace act;

constexpr int MULTI_COLOR_DEPTH = 1;
constexpr int CHAIN_DEPTH = 2;
constexpr int TITLE_DEPTH = 3;

constexpr int FIREWORK_SOUND = 2028;
constexpr int ROCKET_SOUND = 2047;
constexpr int MULTI_COLOR_SOUND = 3002;
// Indexed by rank - 1. The size also caps the rank, so a further sound needs a further `duang`
// picture.
constexpr std::array TITLE_SOUNDS{3003, 3005, 3004, 3006};

constexpr int ROCKETS = 3;
constexpr double ROCKET_SECONDS = 0.5;
constexpr float BURST_HEIGHT = 0.7F;

/// The share of the width at which the place-th, from 1, of so many evenly spread things stands.
float spread(int place, int count) {
    // Dividing by count + 1 keeps a gap at both edges: three things stand at 0.25, 0.5 and 0.75 of
    // the width.
    return static_cast<float>(place) / static_cast<float>(count + 1);
}

} // namespace

Node& BonusEffects::addInPlaceOf(NodeRef<>& last, int depth) {
    last.remove();
    // Starts at scale 0, so nothing shows until the caller's action grows it. The cascade lets a
    // fade of this node reach the sprites and numbers under it.
    last = addAt(depth).setPosition(atHeight(services_, 0.63F)).setScale(0).setCascadeOpacity(true);
    return *last;
}

void BonusEffects::addNumber(Node& effect, int number, Vec2 at) {
    creBitmapLabel(services_, effect, std::to_string(number), "font/battle_num2.fnt", at);
}

void BonusEffects::showChain(int length) {
    Node& effect = addInPlaceOf(chain_, CHAIN_DEPTH);
    creSprite(services_, effect, "continuous_spr.png", {-45, 0});
    addNumber(effect, length, {-144, 0});
    addNumber(effect, CHAIN_POINTS * length, {132, 0});
    effect.runAction(sequence(
        {delay(0.3), bounceThrough({1.1F, 0.8F, 0.9F, 0.8F}), delay(0.2), fadeOut(0.2), removeSelf()}));
    // The timer belongs to this layer and not to the banner, so the fireworks still go up if a
    // newer chain replaces the banner first.
    after(0.4, [this, length] { launchFireworks(length); });
}

void BonusEffects::showMultiColor(int colors) {
    Node& effect = addInPlaceOf(multiColor_, MULTI_COLOR_DEPTH);
    creSprite(services_, effect, "duose.png");
    addNumber(effect, MULTI_COLOR_POINTS * colors, {0, -75});
    const auto settle = [this, &effect] {
        services_.sound.play(MULTI_COLOR_SOUND);
        // The parts bounce one by one, while the parent keeps the 1.1 it has just grown to.
        for (const auto& part : effect.children())
            part->runAction(bounceThrough({0.8F, 0.9F, 0.8F}));
    };
    effect.runAction(
        sequence({delay(0.3), scaleTo(0.15, 1.1F), call(settle), delay(0.65), fadeOut(0.3), removeSelf()}));
}

void BonusEffects::EffectOverTitle(int length) {
    // Without this, rank - 1 would turn into a huge index and `at` would throw.
    if (length <= 0)
        return;
    // A chain of 2 gives `duang2.png` and sound 3005; a chain of 6 is cut to rank 4, with sound
    // 3006.
    const int rank = std::min(length, static_cast<int>(TITLE_SOUNDS.size()));
    const int sound = TITLE_SOUNDS.at(static_cast<std::size_t>(rank - 1));
    creSprite(services_, *this, fmt::format("duang{}.png", rank), atHeight(services_, 0.65F), TITLE_DEPTH)
        .setScale(0)
        .runAction(
            sequence({delay(0.5), scaleTo(0.15, 1.2F), call([this, sound] { services_.sound.play(sound); }),
                      scaleTo(0.15, 0.9F), scaleTo(0.1, 1), fadeOut(0.2), delay(0.5), removeSelf()}));
}

void BonusEffects::launchFireworks(int length) {
    if (length == 1) {
        for (const float side : {-60.0F, 60.0F}) {
            services_.effects.createParticle({.target = *this,
                                              .id = effectId::GOLD_FIREWORK,
                                              .position = atHeight(services_, 0.8F) + Vec2(side, 0)});
            services_.sound.play(FIREWORK_SOUND);
        }
    } else if (length == 2) {
        launchRockets();
    } else if (length == 3) {
        burstInRow(effectId::TWIN_FIREWORK, 3);
    } else {
        burstInRow(effectId::RAINBOW_FIREWORK, 4);
    }
}

void BonusEffects::launchRockets() {
    const Size screen = screenSize(services_);
    for (int place = 1; place <= ROCKETS; ++place) {
        ParticleSystem& rocket = services_.effects.createEmitter(
            {.target = *this, .id = effectId::ROCKET, .position = screen.at(spread(place, ROCKETS), 0)});
        // The action runs on the rocket that its callback refers to.
        rocket.runAction(sequence({moveBy(ROCKET_SECONDS, screen.at(0, BURST_HEIGHT)),
                                   call([&rocket] { rocket.stopEmitting(); })}));
    }
    // Waits exactly as long as the rockets climb, and the bursts use the same spread and height,
    // so each one opens where a rocket has stopped.
    after(ROCKET_SECONDS, [this] {
        services_.sound.play(ROCKET_SOUND);
        burstInRow(effectId::GOLD_FIREWORK, ROCKETS);
    });
}

void BonusEffects::burstInRow(int effect, int count) {
    for (int place = 1; place <= count; ++place) {
        services_.effects.createParticle(
            {.target = *this,
             .id = effect,
             .position = screenSize(services_).at(spread(place, count), BURST_HEIGHT)});
    }
}

} // namespace quillomo
