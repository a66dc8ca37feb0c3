/*
 * Shows the danger on the field with one sprite. A refresh works the danger out anew, but picture
 * and blinking change only when it differs from the look shown, so frequent calls do not restart
 * the blink. While the view is frozen, a refresh changes nothing.
 */
#include "app/scenes/play/DeadLineView.h"

#include "app/scenes/play/PlayLayers.h"
#include "platform/nodes/Sprite.h"
#include "platform/scene/Action.h"

namespace quillomo {
namespace {

constexpr double BLINK_SECONDS = 0.3;
constexpr float BLINK_OPACITY = 155;

} // namespace

DeadLineView::DeadLineView(Resources& resources, Node& scene)
    : sprDeadLine_(scene.addAt<Sprite>(ZORDER_DEADLINE, resources, "deadLine.png")) {
    sprDeadLine_.setAnchor(anchors::BOTTOM).setPosition(scene.size().width / 2, LINE_Y);
}

void DeadLineView::refresh(const Field& field) {
    if (!isOverTop_)
        swapSprDeadLine(lineDanger(field));
}

void DeadLineView::swapSprDeadLine(LineDanger danger) {
    if (danger == shown_)
        return;
    shown_ = danger;
    // A blink may be cut off at any opacity between 155 and 255, so the next look has to start
    // from full opacity.
    sprDeadLine_.stopAllActions();
    sprDeadLine_.setOpacity(255);
    if (danger == LineDanger::None) {
        sprDeadLine_.setPicture("deadLine.png");
    } else if (danger == LineDanger::Over) {
        sprDeadLine_.setPicture("deadLineRed.png");
    } else {
        sprDeadLine_.setPicture("deadLineBlue.png");
        sprDeadLine_.runAction(act::forever(
            act::sequence({act::fadeTo(BLINK_SECONDS, BLINK_OPACITY), act::fadeIn(BLINK_SECONDS)})));
    }
}

} // namespace quillomo
