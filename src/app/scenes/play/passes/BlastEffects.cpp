/*
 * Draws bursts, debris, explosions, beams and lightning on the layers of the play scene. The
 * functions keep no state and do not touch the field: they turn cells into positions and start
 * animations whose end is not reported to the caller. An element without a row in the table simply
 * gets no particle or debris.
 */
#include "app/scenes/play/passes/BlastEffects.h"

#include "app/modules/Services.h"
#include "app/rules/elimination/Machines.h"
#include "app/scenes/play/FieldEffects.h"
#include "app/scenes/play/PlayContext.h"
#include "app/ui/Aim.h"
#include "app/ui/effects/SpecialEffect.h"
#include "platform/animation/LightningBolt.h"
#include "platform/nodes/Sprite.h"
#include "platform/scene/Action.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace quillomo {
namespace {

// Ball rows are played as particles and obstacle rows as field effects, so an id must suit its
// use. The size has to match the rows: a larger one would add zeroed rows that a lookup could
// find.
constexpr std::array<std::pair<ElementId, int>, 11> EFFECT_OBJECT_ELIMI_CONF{{
    {ElementId::YellowBall, 3006},
    {ElementId::GreenBall, 3008},
    {ElementId::BlueBall, 3007},
    {ElementId::PurpleBall, 3005},
    {ElementId::OrangeBall, 3010},
    {ElementId::RedBall, 3009},
    {ElementId::Rainbow, 3009},
    {ElementId::Ice, effectId::ICE_BREAKS},
    {ElementId::Wood, effectId::WOOD_BREAKS},
    {ElementId::Fuzzball, effectId::FUZZBALL_BREAKS},
    {ElementId::Stone, effectId::STONE_BREAKS},
}};

constexpr float BEAM_WIDTH_SCALE = 0.7F;
constexpr double BEAM_SECONDS = 0.5;
constexpr double BEAM_FADE_SECONDS = 0.2;
constexpr double LIGHTNING_SECONDS = 1;

std::optional<int> effectOf(ElementId object) {
    const auto* row = std::ranges::find(EFFECT_OBJECT_ELIMI_CONF, object, &std::pair<ElementId, int>::first);
    return row == EFFECT_OBJECT_ELIMI_CONF.end() ? std::nullopt : std::optional(row->second);
}

} // namespace

void playBallBurst(PlayContext& play, Cell cell, ElementId ball) {
    if (const auto id = effectOf(ball)) {
        play.services.effects.createParticle({.target = play.layers.sprEffectNode,
                                              .id = *id,
                                              .position = cellPosition(cell),
                                              .z = ZORDER_EFFECT_ELIMI_BALL_NODE});
    }
    // The twinkle is played even when the ball has no particle of its own.
    playFieldEffect(play, effectId::BALL_TWINKLE, cellPosition(cell));
}

void playObstacleDebris(PlayContext& play, Cell cell, ElementId obstacle) {
    if (const auto id = effectOf(obstacle))
        playFieldEffect(play, *id, cellPosition(cell));
}

void runBombExplosionAni(PlayContext& play, BombType bomb, Cell cell) {
    const Vec2 position = cellPosition(cell);
    // A same-colour bomb matches no branch here; its beams come from shootBeams.
    if (bomb == BombType::Range) {
        playFieldEffect(play, effectId::RANGE_BLAST, position);
    } else if (bomb == BombType::Row) {
        playFieldEffect(play, effectId::ROW_BLAST, position);
        // The second copy is flipped in x only, so the two spread to opposite sides: a scale of
        // (0.8, 0.8) becomes (-0.8, 0.8).
        Node& mirrored = playFieldEffect(play, effectId::ROW_BLAST, position);
        mirrored.setScale(-mirrored.scale().x, mirrored.scale().y);
    } else if (bomb == BombType::Column) {
        // Only x comes from the cell; the effect is centred on the height of the screen whichever
        // row the bomb is in.
        playFieldEffect(play, effectId::COLUMN_BLAST, {position.x, SCREEN_DESIGN_SIZE.centre().y});
    }
}

void shootBeams(PlayContext& play, Cell origin, const CellSet& targets) {
    const Vec2 from = cellPosition(origin);
    for (const Cell target : targets) {
        // A beam from a cell to itself would have no direction.
        if (target == origin)
            continue;
        // The beam is turned once, before it moves. It flies for 0.5 s, fades for 0.2 s and
        // removes itself after 0.7 s.
        const Vec2 to = cellPosition(target);
        play.layers.sprEffectNode
            .addAt<Sprite>(ZORDER_EFFECT_NODE, play.services.resources, "tongseEffect.png")
            .setScale(BEAM_WIDTH_SCALE, 1)
            .setPosition(from)
            .setRotation(PointSwapRotate(to, from))
            .runAction(act::sequence(
                {act::moveTo(BEAM_SECONDS, to), act::fadeOut(BEAM_FADE_SECONDS), act::removeSelf()}));
    }
}

void playLightningAni(PlayContext& play, const PassMaps& maps) {
    const std::vector<Cell> path = lightningPath(maps);
    // Each bolt joins a cell to the one before it, hence the start at 1: four cells give three
    // bolts, and a path of one cell or none gives no bolt.
    for (std::size_t next = 1; next < path.size(); ++next) {
        play.layers.sprGroundBallNode.addAt<LightningBolt>(1, cellPosition(path[next - 1]),
                                                           cellPosition(path[next]), LIGHTNING_SECONDS);
    }
}

} // namespace quillomo
