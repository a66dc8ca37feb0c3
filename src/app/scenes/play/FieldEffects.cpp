/*
 * Plays short visuals over the field: skeleton effects on the effect layer, and score labels on
 * the score layer. They remove themselves when they are over, so callers have nothing to clean up.
 */
#include "app/scenes/play/FieldEffects.h"

#include "app/modules/Services.h"
#include "app/scenes/play/PlayContext.h"
#include "app/ui/effects/SpecialEffect.h"
#include "app/ui/myTool.h"
#include "base/CallIfSet.h"
#include "platform/scene/Action.h"

#include <string>
#include <utility>

namespace quillomo {
namespace {

constexpr double ELIMI_SCORE_FLYING_TIME = 1;
constexpr double ELIMI_SCORE_FADEOUT_DELAY = 0.1;
constexpr Vec2 SCORE_RISE{0, 60};
constexpr float SCORE_SCALE = 0.8F;

} // namespace

// The effect reports its node and motion at the end, which `ended` does not take, so a wrapper
// drops them and also copes with an empty callback. The node goes away after its motion, so the
// returned reference must not be kept beyond that.
Node& playFieldEffect(PlayContext& play, int id, Vec2 position, Callback ended) {
    const auto onEnd = [ended = std::move(ended)](AnimationNode& /*node*/, const std::string& /*motion*/) {
        callIfSet(ended);
    };
    return play.services.effects.createSkeletonEffect({.target = play.layers.sprEffectNode,
                                                       .id = id,
                                                       .position = position,
                                                       .z = ZORDER_EFFECT_NODE,
                                                       .fun = onEnd,
                                                       .autoRemove = true});
}

void playEffectProps1(PlayContext& play, Cell cell) {
    playFieldEffect(play, effectId::ITEM_BLAST, cellPosition(cell));
}

void playElimiScore(PlayContext& play, Cell cell, int score) {
    Node& label = creBitmapLabel(play.services, play.layers.sprScoreNode, "+" + std::to_string(score),
                                 "font/battle_num1.fnt", cellPosition(cell));
    label.setScale(SCORE_SCALE);
    // Two actions run side by side: the label rises 60 points in 1 second, while the sequence
    // waits 0.1 seconds and fades for 0.9. The removal thus comes as the rise ends.
    label.runAction(act::moveBy(ELIMI_SCORE_FLYING_TIME, SCORE_RISE));
    label.runAction(act::sequence({act::delay(ELIMI_SCORE_FADEOUT_DELAY),
                                   act::fadeOut(ELIMI_SCORE_FLYING_TIME - ELIMI_SCORE_FADEOUT_DELAY),
                                   act::removeSelf()}));
}

} // namespace quillomo
