/*
 * Draws a falling group with two nodes: one carries the balls down, the other holds the shadows
 * and frames at the landing cells. The descent moves the carrier alone, while shifts and turns
 * move the balls inside it, so the two motions never compete. `initFallBallSpr` must come first
 * for each group, because later calls pair `balls_[i]` with `group.balls()[i]`. The small preview
 * of the next group is separate and stays hidden until `showNextBalls`.
 */
#include "app/scenes/play/GroupView.h"

#include "app/rules/field/FallingGroup.h"
#include "app/scenes/play/ElementPictures.h"
#include "app/scenes/play/PlayLayers.h"
#include "app/ui/myTool.h"
#include "platform/scene/Action.h"

#include <algorithm>
#include <string>
#include <utility>

namespace quillomo {
namespace {

constexpr double FADE_IN_SECONDS = 0.4;
/// Long enough to show which way the group turns, and too short to feel like lag.
constexpr double GLIDE_SECONDS = 0.07;
// The time is fixed, so a longer drop moves faster.
constexpr double FAST_DROP_SECONDS = 0.1;
constexpr float SHADOW_OPACITY = 60;
constexpr double BLINK_SECONDS = 0.5;

constexpr float NEXT_SCALE = 0.38F;
constexpr float NEXT_BELOW_TOP = 70;
constexpr float NEXT_LEFT_OF_MIDDLE = 92;
constexpr int OFF_CENTRE_SHAPE = 2001;
constexpr float OFF_CENTRE_SHIFT = 10;

/// In the node that carries the group down.
Vec2 placeOf(const FallingGroup& group, const FallingGroup::Ball& ball) {
    // The ball's own height is used without the descent, which the carrier node already applies;
    // adding it here would count it twice.
    return toVec2({group.positionOf(ball).x, ball.y});
}

// Needs at least one ball, and balls sorted by column, since the first and last give the group's
// width.
void addCentred(Services& services, Node& holder, const FallGroup& group) {
    const int left = group.balls.begin()->first.nColumn;
    const int right = group.balls.rbegin()->first.nColumn;
    int top = 1;
    for (const auto& [place, color] : group.balls)
        top = std::max(top, place.nHeight);
    for (const auto& [place, color] : group.balls) {
        // Dividing by 2.0 keeps halves: columns 3 and 4 land at -0.5 and +0.5 of `X_DIS`. Even
        // columns are lifted by a ball's radius below.
        const double x = (place.nColumn - (left + right) / 2.0) * X_DIS;
        const double y = (place.nHeight - (1 + top) / 2.0) * Y_DIS + (isOdd(place.nColumn) ? 0 : BALL_RADIUS);
        createStillElement(services, holder, color, toVec2({x, y}));
    }
}

} // namespace

// `restY_` is read before any descent and is the zero point for `showDescent`. The screen size is
// read only once.
GroupView::GroupView(Services& services, Node& scene)
    : services_(services), sprLandingNode_(addFieldNode(scene, ZORDER_LANDING_NODE)),
      sprFallBallNode_(addFieldNode(scene, ZORDER_MOVE_NODE)),
      sprNextBalls_(scene.addAt(ZORDER_UI_LAYER + 1)), restY_(sprFallBallNode_.position().y),
      screenMiddle_(scene.size().width / 2) {
    sprNextBalls_.setScale(NEXT_SCALE).setY(scene.size().height - NEXT_BELOW_TOP).setVisible(false);
}

void GroupView::initFallBallSpr(const FallingGroup& group) {
    removeFallBallSpr();
    const Action blink =
        act::forever(act::sequence({act::fadeTo(BLINK_SECONDS, SHADOW_OPACITY), act::fadeIn(BLINK_SECONDS)}));
    for (const auto& ball : group.balls()) {
        const Vec2 landing = cellPosition(group.landingCellOf(ball));
        const std::string frame = "frame_" + std::to_string(toNumber(ball.nColor)) + ".png";
        balls_.push_back(
            {.ball = createStillElement(services_, sprFallBallNode_, ball.nColor, placeOf(group, ball)),
             .shadow = createStillElement(services_, sprLandingNode_, ball.nColor, landing),
             .frame = creSprite(services_, sprLandingNode_, frame, landing),
             .glide = {}});
        balls_.back().ball.setOpacity(0).runAction(act::fadeIn(FADE_IN_SECONDS));
        balls_.back().shadow.setOpacity(SHADOW_OPACITY);
        balls_.back().frame.runAction(blink);
    }
    setLandingSprVisible(true);
    // The carrier still stands where the last group left it, as `removeFallBallSpr` does not reset
    // its height.
    showDescent(group);
}

void GroupView::showDescent(const FallingGroup& group) {
    sprFallBallNode_.setY(restY_ - static_cast<float>(group.descent()));
}

void GroupView::showSteering(const FallingGroup& group) {
    for (std::size_t i = 0; i < balls_.size(); ++i) {
        const FallingGroup::Ball& ball = group.balls()[i];
        BallPictures& pictures = balls_[i];
        // Ends only the previous glide, so that two moves do not fight over one ball; a fade-in
        // that is still running goes on.
        pictures.glide.stop();
        pictures.glide =
            pictures.ball.runAction(act::moveTo(GLIDE_SECONDS, placeOf(group, ball)).eased(Ease::SineOut));
        pictures.shadow.setPosition(cellPosition(group.landingCellOf(ball)));
        pictures.frame.setPosition(pictures.shadow.position());
    }
}

void GroupView::runFastDrop(const FallingGroup& group, Callback landed) {
    sprFallBallNode_.setDepth(ZORDER_SMOOTH_LAYER);
    for (std::size_t i = 0; i < balls_.size(); ++i) {
        // This ends fades and glides halfway, so full opacity and the final place are set by hand.
        balls_[i].ball.stopAllActions();
        balls_[i].ball.setOpacity(255).setPosition(placeOf(group, group.balls()[i]));
    }
    // `landed` is part of the carrier's sequence and runs after the move. Removing the group
    // earlier stops the sequence, and the call with it.
    sprFallBallNode_.runAction(
        act::sequence({act::moveBy(FAST_DROP_SECONDS, toVec2({0, -group.distanceToLanding()})),
                       act::call(std::move(landed))}));
}

void GroupView::removeFallBallSpr() {
    // The entries hold references to the nodes removed next, so they go first.
    balls_.clear();
    sprLandingNode_.removeAllChildren();
    sprFallBallNode_.removeAllChildren();
    sprFallBallNode_.stopAllActions();
    sprFallBallNode_.setDepth(ZORDER_MOVE_NODE);
}

void GroupView::setLandingSprVisible(bool visible) {
    sprLandingNode_.setVisible(visible);
}

void GroupView::reDrawNextBalls(const GroupSupply& supply) {
    sprNextBalls_.removeAllChildren();
    // The count includes a super bomb that is falling.
    if (supply.nSuperBomb() > 1)
        createStillElement(services_, sprNextBalls_, ElementId::SuperBomb, {0, 0});
    else
        addCentred(services_, sprNextBalls_, supply.next().group);
    // With a middle of 320 the preview stands at 228, or at 218 for the off-centre shape.
    const float shift = supply.next().shapeId == OFF_CENTRE_SHAPE ? OFF_CENTRE_SHIFT : 0;
    sprNextBalls_.setX(screenMiddle_ - NEXT_LEFT_OF_MIDDLE - shift);
}

void GroupView::showNextBalls() {
    sprNextBalls_.setVisible(true);
}

} // namespace quillomo
