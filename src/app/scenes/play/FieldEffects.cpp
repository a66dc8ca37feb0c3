#include "app/scenes/play/FieldEffects.h"

#include "app/scenes/play/PlayContext.h"
#include "app/scenes/play/passes/BlastEffects.h"
#include "app/ui/effects/EffectId.h"
#include "app/ui/myTool.h"
#include "platform/scene/Action.h"

#include <string>

namespace quillomo {
namespace {

constexpr double ELIMI_SCORE_FLYING_TIME = 1;
constexpr double ELIMI_SCORE_FADEOUT_DELAY = 0.1;
constexpr Vec2 SCORE_RISE{0, 60};
constexpr float SCORE_SCALE = 0.8F;

} // namespace

void playElimiScore(PlayContext& play, Cell cell, int score) {
    Node& label = creBitmapLabel(play.services, play.layers.sprScoreNode, "+" + std::to_string(score),
                                 "font/battle_num1.fnt", cellPosition(cell));
    label.setScale(SCORE_SCALE);
    label.runAction(act::moveBy(ELIMI_SCORE_FLYING_TIME, SCORE_RISE));
    label.runAction(act::sequence({act::delay(ELIMI_SCORE_FADEOUT_DELAY),
                                   act::fadeOut(ELIMI_SCORE_FLYING_TIME - ELIMI_SCORE_FADEOUT_DELAY),
                                   act::removeSelf()}));
}

void playEffectProps1(PlayContext& play, Cell cell) {
    playFieldEffect(play, effectId::ITEM_BLAST, cellPosition(cell));
}

} // namespace quillomo
