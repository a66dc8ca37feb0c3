/*
 * Runs the gift box through three phases that decide what a tap does. The first tap starts a chain
 * of timed steps: the box straightens and vanishes, the opening effect plays, and the row with the
 * coins grows in. Only at the end of that chain does the phase become Open, and the next tap then
 * removes the node and calls onClosed_. The coins are only displayed here.
 */
#include "app/scenes/hud/StageBox.h"

#include "app/modules/Services.h"
#include "app/modules/SoundManage.h"
#include "app/scenes/hud/HudLayout.h"
#include "app/ui/Layout.h"
#include "app/ui/effects/SpecialEffect.h"
#include "app/ui/myTool.h"
#include "platform/scene/Action.h"

#include <string>
#include <utility>

namespace quillomo {
namespace {

using namespace act;

constexpr int COINS_SOUND = 2007;
constexpr double LID_SECONDS = 1.3;
// Counted from the same moment as LID_SECONDS, so the row appears 2.3 s into the effect, one
// second after the sound.
constexpr double REWARD_SECONDS = LID_SECONDS + 1;

// The relative turns of the first swing add up to 2 degrees and those of the second to 4. The
// rotateTo that ends each swing takes this remainder away, otherwise the box would lean further
// with each repeat.
Action wobble() {
    return forever(
        sequence({rotateBy(0.2, 22), rotateBy(0.15, -40), rotateBy(0.08, 30), rotateBy(0.07, -25),
                  rotateBy(0.07, 25), rotateBy(0.07, -10), rotateTo(0.07, 0), delay(1), rotateBy(0.15, 18),
                  rotateBy(0.1, -30), rotateBy(0.075, 24), rotateBy(0.065, -18), rotateBy(0.065, 20),
                  rotateBy(0.065, -10), rotateTo(0.05, 0), delay(0.8)}));
}

} // namespace

StageBox::StageBox(Services& services, int coins, Callback onClosed)
    : services_(services), coins_(coins), onClosed_(std::move(onClosed)) {
    const Vec2 centre = screenCentre(services);
    creTouchLayer(services, *this, DIM_ALPHA, 0, [this] { onTap(); });
    creSprite(services, *this, "guide_frame.png", centre).runAction(forever(rotateBy(2, 180)));
    services.effects.createSkeletonEffect({.target = *this, .id = effectId::PRIZE_GLOW, .position = centre});
    caption_ = &creSprite(services, *this, "rewardBox_touchOpen.png", atHeight(services, 0.25F));
    box_ = &creSprite(services, *this, "StageBox.png", centre);
    box_->runAction(wobble());
}

// A tap during Opening matches neither branch and is ignored, so the chain can't be started twice
// or cut short.
void StageBox::onTap() {
    if (phase_ == Phase::Closed) {
        showOpen();
    } else if (phase_ == Phase::Open) {
        removeFromParent();
        onClosed_();
    }
}

void StageBox::showOpen() {
    phase_ = Phase::Opening;
    caption_->runAction(sequence({fadeOut(0.8), removeSelf()}));
    // The wobble repeats forever, so it has to be stopped before the box can be turned upright and
    // stay there.
    box_->stopAllActions();
    box_->runAction(sequence({rotateTo(0.1, 0), removeSelf(), call([this] { burstOpen(); })}));
}

void StageBox::burstOpen() {
    services_.effects.createSkeletonEffect(
        {.target = *this, .id = effectId::STAGE_BOX, .position = screenCentre(services_)});
    after(LID_SECONDS, [this] { services_.sound.play(COINS_SOUND); });
    after(REWARD_SECONDS, [this] { showReward(); });
}

void StageBox::showReward() {
    Node& line = add().setPosition(atHeight(services_, 0.3F)).setScale(0);
    layOutRow({&creSprite(services_, line, "rewardBox_gongxi.png"),
               &creBitmapLabel(services_, line, std::to_string(coins_), "rewardBox_font.fnt"),
               &creSprite(services_, line, "rewardBox_gold.png")},
              {0, 0}, 5);
    // Growing takes 0.1 s and the pause 0.8 s, so a closing tap counts from 0.9 s after the row
    // appears. This gives the player time to read the amount.
    line.runAction(sequence({scaleTo(0.1, 1), delay(0.8), call([this] { phase_ = Phase::Open; })}));
}

} // namespace quillomo
