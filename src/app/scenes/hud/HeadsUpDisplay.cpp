/*
 * Builds the band at the top of the screen and lets its numbers trail those of the rules, which it
 * only reads. The extreme mode gets a stage bar; other levels get the limit box, the level number
 * and the star bar. The score rolls in a frame task of its own, which ends once it has caught up,
 * whereas the limit moves one step per call of `updateLimit`.
 */
#include "app/scenes/hud/HeadsUpDisplay.h"

#include "app/rules/level/LevelRules.h"
#include "app/rules/level/RollUp.h"
#include "app/scenes/hud/HudLayout.h"
#include "app/scenes/hud/StageBar.h"
#include "app/scenes/hud/StarBar.h"
#include "app/scenes/hud/TargetCounters.h"
#include "app/ui/Layout.h"
#include "app/ui/myTool.h"

#include <utility>

namespace quillomo {
namespace {

constexpr float LIMIT_ROOM = 60;

/// From its caption.
constexpr Vec2 SCORE_NUMBER{116, 0};

constexpr Vec2 LEVEL_PREFIX{238, -90};
constexpr Vec2 LEVEL_SUFFIX{303, -90};
constexpr Vec2 LEVEL_DIGITS{249, -101};

/// The shares of their gaps that the numbers close in a frame.
constexpr double SCORE_ROLL = 0.1;
constexpr double TIME_ROLL = 0.1;
constexpr double STEP_ROLL = 0.01;

const char* targetCaption(TargetKind kind) {
    if (kind == TargetKind::Extreme)
        return "阶段分数:";
    return kind == TargetKind::Score ? "目标分数:" : "目标:";
}

} // namespace

HeadsUpDisplay::HeadsUpDisplay(Services& services, const LevelRules& rules, int bestScore)
    : services_(services), rules_(rules) {
    creSprite(services, *this, "ye.png", fromTop(services, {0, 0}))
        .setAnchor(anchors::TOP)
        .setScale(1.005F, 1);
    addBandCaption(services_, *this, "下个:", band::NEXT_CAPTION);
    addTarget();
    addScore();
    // The references of the other branch stay empty, so callers must know the mode before they use
    // `stars()`, `stageBar()` or `updateLimit()`.
    if (rules.isExtreme()) {
        stageBar_ = add<StageBar>(services, bestScore);
    } else {
        addLimitBox();
        addLevelNumber();
        stars_ = add<StarBar>(services, rules.row().pass_score);
    }
}

void HeadsUpDisplay::addTarget() {
    const SectionRow& row = rules_.row();
    addBandCaption(services_, *this, targetCaption(row.target_type), band::TARGET_CAPTION);
    counters_ = add<TargetCounters>(services_, row.targets);
    // `targetScore_` stays empty here, so `setTargetScore` must not be called for such a level.
    // The counters exist for every kind.
    if (row.target_type == TargetKind::Objects)
        return;
    targetScore_ = addTargetDigits(services_, *this).setVisible(false);
    setTargetScore(row.targetScore);
}

void HeadsUpDisplay::setTargetScore(int score) {
    showTargetDigits(services_, *targetScore_, score);
}

void HeadsUpDisplay::addScore() {
    addBandCaption(services_, *this, "当前分数:", band::SCORE_CAPTION);
    // Starts at "0" to match `shownScore_`, because the text is not set again until the two scores
    // differ.
    scoreLabel_ = creBitmapLabel(services_, *this, "0", "passAndtarget.fnt",
                                 fromTop(services_, band::SCORE_CAPTION + SCORE_NUMBER));
    scoreLabel_->setAnchor(anchors::LEFT);
}

void HeadsUpDisplay::addLimitBox() {
    // Any kind other than steps is captioned as time.
    const bool countsSteps = rules_.limit().kind() == LimitKind::Steps;
    limitLabel_ = addLimitCounter(services_, *this, countsSteps ? "剩余步数" : "剩余时间");
}

void HeadsUpDisplay::addLevelNumber() {
    creSprite(services_, *this, "spr_di.png", fromTop(services_, LEVEL_PREFIX)).setScale(0.9F);
    creSprite(services_, *this, "spr_guan.png", fromTop(services_, LEVEL_SUFFIX)).setScale(0.9F);
    Node& digits = add().setPosition(fromTop(services_, LEVEL_DIGITS)).setScale(0.77F);
    getNum(services_, digits, rules_.level(), {.img = "score_", .max = 3, .spacing = -2});
}

void HeadsUpDisplay::OpenUpdateScore() {
    // A roll under way reads the score afresh each frame and so takes in later points; a second
    // task would double its speed.
    if (!scoreRoll_.isActive())
        scoreRoll_ = everyStep([this] { updateScore(); });
}

void HeadsUpDisplay::updateScore() {
    const int score = rules_.score().now_score();
    if (shownScore_ == score) {
        scoreRoll_.stop();
        return;
    }
    // Each frame closes a tenth of the gap: from 0 toward 1000 it moves about 100, then about 90.
    shownScore_ = rollToward(shownScore_, score, SCORE_ROLL);
    scoreLabel_->setText(std::to_string(shownScore_));
    // The bar gets both the rolling score and the real one.
    if (stars_)
        stars_->showScore(shownScore_, score);
}

void HeadsUpDisplay::updateLimit() {
    const LimitCounter& limit = rules_.limit();
    // `shownLimit_` starts at 0, so the number first rolls up to the full limit and later follows
    // it down.
    if (shownLimit_ == limit.left())
        return;
    shownLimit_ =
        rollToward(shownLimit_, limit.left(), limit.kind() == LimitKind::Steps ? STEP_ROLL : TIME_ROLL);
    limitLabel_->setText(std::to_string(shownLimit_));
    // The scale is set back first. Otherwise a number shrunk to fit would stay small after losing
    // a digit.
    shrinkToWidth(limitLabel_->setScale(band::LIMIT_SCALE), LIMIT_ROOM);
}

} // namespace quillomo
