/*
 * Draws the locked end of the path and answers taps on its lock. A tap goes to
 * openShowStarLayer(), which opens the star rewards and hands them UnLockClick() as a callback;
 * that wobbles the lock, raises a bubble with the star count and shows a hint. Without a gate
 * level lock_ stays empty, and UnLockClick() then does nothing.
 */
#include "app/scenes/map/StarGate.h"

#include "app/data/SaveViews.h"
#include "app/modules/Navigation.h"
#include "app/modules/Services.h"
#include "app/modules/WhileAlive.h"
#include "app/scenes/map/MapLayout.h"
#include "app/ui/Layout.h"
#include "app/ui/Messages.h"
#include "app/ui/myTool.h"
#include "platform/scene/Action.h"

#include <string>
#include <vector>

namespace quillomo {

namespace {

constexpr float LOCK_ABOVE_GATE = 250;
constexpr float BANK_BELOW_GATE = 80;
constexpr float CLOUD_OVERLAP = 300;
constexpr float CLOUD_WIDTH_SHARE = 1.1F;

constexpr Size BUBBLE_SIZE{113, 110};
constexpr float BUBBLE_ABOVE_LOCK = 140;
constexpr float FIGURES_HEIGHT = 28;
constexpr float FIGURE_SIZE = 23;
constexpr Color HAVE_COLOR{130, 200, 100};
constexpr Color NEED_COLOR{220, 70, 80};
constexpr float HINT_FROM_RIGHT = 70;
constexpr float HINT_WIDTH = 125;

Action wobble() {
    return act::sequence(
        {act::rotateTo(0.15, 15), act::rotateTo(0.15, -15), act::rotateTo(0.15, 15), act::rotateTo(0.15, 0)});
}

Action riseAndBounce(float rise) {
    using act::scaleTo;
    return act::sequence({act::parallel({act::moveBy(0.2, {0, rise}), scaleTo(0.2, 1.11F)}),
                          scaleTo(0.2, 0.9F), scaleTo(0.2, 1.1F), scaleTo(0.2, 1), act::delay(0.5),
                          scaleTo(0.6, 1.11F), scaleTo(0.2, 0.9F), scaleTo(0.1, 1.1F), scaleTo(0.1, 1),
                          act::delay(0.5), scaleTo(0.2, 1.1F), scaleTo(0.1, 0)});
}

} // namespace

StarGate::StarGate(Services& services, const MapProfile& profile, const MapProgress& progress, Node& map,
                   Node& levelLayer)
    : services_(services), profile_(profile), neededStars_(progress.neededStars), map_(map) {
    if (!progress.gateLevel)
        return;
    const float height = LevelBt(*progress.gateLevel, 0).y;
    addCloudBank(levelLayer, height);
    lock_ = creButton(services, levelLayer, "unlock.png", {map.size().width / 2, height + LOCK_ABOVE_GATE},
                      [this] { openShowStarLayer(); }, {.z = mapDepths::GATE_LOCK});
}

void StarGate::openShowStarLayer() {
    // On the newer map a tap while bubble_ is set takes the bubble away instead; the older map
    // opens the rewards on every tap.
    if (bubble_ && !profile_.isOlder())
        bubble_.remove();
    else
        services_.navigation.showStarRewards(map_, whileAlive(map_, [this] { UnLockClick(); }));
}

void StarGate::addCloudBank(Node& levelLayer, float gateHeight) {
    const float width = map_.size().width;
    // Each cloud starts 300 below the top of the one before it, so the bank has no gaps. With a
    // picture 500 high, the feet are at gateHeight - 80, gateHeight + 120 and gateHeight + 320.
    float foot = gateHeight - BANK_BELOW_GATE;
    for (int index = 0; index < profile_.bankClouds; ++index) {
        Sprite& cloud =
            creSprite(services_, levelLayer, "main_ding_2_.png", {width / 2, foot}, mapDepths::CLOUD_BANK);
        cloud.setFlipped(index % 2 == 1);
        // Just the width is stretched, so the picture's own height still holds for the step to the
        // next cloud. On a map 720 wide a cloud becomes 792 wide and hangs 36 over each side.
        cloud.setAnchor(anchors::BOTTOM).setScale(CLOUD_WIDTH_SHARE * width / cloud.size().width, 1);
        foot += cloud.size().height - CLOUD_OVERLAP;
    }
}

void StarGate::UnLockClick() {
    if (!lock_)
        return;
    // Stopped first, so that two wobbles do not turn the lock at once. The angles in wobble() are
    // absolute, so a restart from a tilted lock still ends upright.
    lock_->stopAllActions();
    lock_->runAction(wobble());
    showStarBubble();
    const Vec2 hintAt = map_.size().at(1, 1) - Vec2(HINT_FROM_RIGHT, profile_.hintBelowTop);
    showDesc(services_, map_, "这里可以刷星星哦",
             {.at = hintAt, .width = HINT_WIDTH, .zOrder = mapDepths::DIALOG, .bounces = true});
}

void StarGate::showStarBubble() {
    // Added beside the lock in the level layer, not on the lock itself: the bubble scrolls along
    // with it but does not wobble.
    Sprite& bubble = creNineSlice(services_, *lock_->parent(), "pet_tipsFrame1.png", BUBBLE_SIZE,
                                  lock_->position(), mapDepths::GATE_BUBBLE);
    creSpriteForImgToImg(services_, bubble,
                         {{.img = "pet_tipsFrame2.png", .fraction = {0.5F, 0.01F}},
                          {.img = "spr_star.png", .fraction = {0.5F, 0.65F}, .scale = 1.2F}});

    const auto addFigure = [&](const std::string& text, Color color) {
        return &creLabel(services_, bubble, text, {}, {.size = FIGURE_SIZE, .color = color});
    };
    std::vector<Node*> figures{
        addFigure(std::to_string(SectionSave(services_.dao).getAllStarNum()), HAVE_COLOR)};
    // With 57 stars and 60 needed the row reads 57/60; without a known need it is just 57. The
    // labels get their places afterwards, from layOutRow().
    if (neededStars_)
        figures.push_back(addFigure("/" + std::to_string(*neededStars_), NEED_COLOR));
    layOutRow(figures, {BUBBLE_SIZE.width / 2, FIGURES_HEIGHT}, 0);

    bubble.runAction(riseAndBounce(lock_->contentRect().height / 2 + BUBBLE_ABOVE_LOCK));
    bubble_ = bubble;
}

} // namespace quillomo
