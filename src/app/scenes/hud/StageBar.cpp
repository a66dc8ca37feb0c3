/*
 * Builds the gauge from sprites stacked at one shared point and keeps pointers to the parts that
 * change later. A charge moves the fill and the number together, while showPercent() touches the
 * number alone. Emptying brings both back to zero and hides the effect that startBurning() shows.
 * No percentage is stored here, so the caller keeps the count and passes it in.
 */
#include "app/scenes/hud/StageBar.h"

#include "app/modules/Services.h"
#include "app/scenes/hud/HudLayout.h"
#include "app/ui/Layout.h"
#include "app/ui/effects/SpecialEffect.h"
#include "app/ui/myTool.h"
#include "platform/scene/Action.h"
#include "platform/widgets/ProgressIndicator.h"

#include <string>

namespace quillomo {
namespace {

constexpr Vec2 GAUGE{-260, -52};
constexpr Vec2 CAPTION{-260, -72};
constexpr Vec2 PERCENT{-260, -46};
constexpr Vec2 BEST_SCORE{-310, -128};
/// Where the number starts on the best score's plate, and the room that it has.
constexpr float BEST_NUMBER_X = 82;
constexpr float BEST_NUMBER_WIDTH = 86;
constexpr double FILL_SECONDS = 0.3;

} // namespace

StageBar::StageBar(Services& services, int bestScore) {
    const Vec2 gauge = fromTop(services, GAUGE);
    creSprite(services, *this, "superBoom_1.png", gauge);
    // The fill goes in after the base picture and before the next two. The parts share one
    // position, so the order of these calls settles how they are layered.
    fill_ =
        &add<ProgressIndicator>(services.resources, "superBoom_5.png", ProgressIndicator::Fill::BottomToTop)
             .setPosition(gauge);
    creSprite(services, *this, "superBoom_2.png", gauge);
    glow_ = &creSprite(services, *this, "superBoom_3.png", gauge).setOpacity(0);
    creSprite(services, *this, "superBoom_4.png", fromTop(services, CAPTION));
    percent_ = &creBitmapLabel(services, *this, "0/", "superBoomFont.fnt", fromTop(services, PERCENT));
    percent_->setScale(0.7F);
    addBestScore(services, bestScore);
    // Made once and kept hidden, so startBurning() and empty() only have to switch its visibility.
    fire_ = &services.effects
                 .createSkeletonEffect({.target = *this, .id = effectId::SUPER_BOMB_MODE, .position = gauge})
                 .setVisible(false);
}

void StageBar::addBestScore(Services& services, int bestScore) {
    Node& plate =
        creSprite(services, *this, "heightScore.png", fromTop(services, BEST_SCORE)).setAnchor(anchors::LEFT);
    // A child of the plate, so its place is measured within the plate, and half the plate's height
    // centres it vertically.
    Node& number = creBitmapLabel(services, plate, std::to_string(bestScore), "layerScoreNumTxt.fnt",
                                  {BEST_NUMBER_X, plate.size().height / 2});
    // The scale of 0.77 is set before the call, so the width is checked at the size the number is
    // meant to have.
    shrinkToWidth(number.setAnchor(anchors::LEFT).setScale(0.77F), BEST_NUMBER_WIDTH);
}

// The number jumps at once, while the fill takes 0.3 s to arrive and the glow is gone again after
// 0.4 + 0.2 = 0.6 s.
void StageBar::charge(int percent) {
    fill_->runAction(act::progressTo(FILL_SECONDS, static_cast<float>(percent)));
    glow_->runAction(act::sequence({act::fadeIn(0.4), act::fadeOut(0.2)}));
    showPercent(percent);
}

void StageBar::showPercent(int percent) {
    // The font draws a per cent sign for the slash.
    percent_->setText(std::to_string(percent) + "/");
}

void StageBar::startBurning() {
    fire_->setVisible(true);
}

void StageBar::empty() {
    fill_->runAction(act::progressTo(FILL_SECONDS, 0));
    fire_->setVisible(false);
    showPercent(0);
}

} // namespace quillomo
