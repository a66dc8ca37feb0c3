/*
 * Plays a first win as a chain in which each part starts the next: the constructor, burst(),
 * popStars(), showNextCreateBubble(), then the ring and `done`. Meanwhile the won button waits at
 * scale 0, already in its passed look, and a second button in the open look wobbles in its place.
 * The object holds references to both level buttons and the ring, so these must outlive it.
 */
#include "app/scenes/map/UnlockAnimation.h"

#include "app/data/SaveViews.h"
#include "app/modules/Services.h"
#include "app/modules/SoundManage.h"
#include "app/scenes/map/LevelButton.h"
#include "app/scenes/map/MapLayout.h"
#include "app/ui/effects/SpecialEffect.h"
#include "app/ui/myTool.h"
#include "platform/scene/Action.h"

#include <cmath>
#include <utility>

namespace quillomo {

namespace {

constexpr int UNLOCK_SOUND = 2034;
constexpr double SOUND_DELAY = 0.8;
constexpr double STAR_INTERVAL = 0.1;
constexpr double STAR_HALF_POP = 0.15;
constexpr int TRAIL_BUBBLES = 5;
constexpr double TRAIL_INTERVAL = 0.05;
/// From one bubble to the next, as a share of the way.
constexpr float TRAIL_PITCH = 0.15F;
constexpr float TRAIL_SHORTFALL = 10;
constexpr double REST_AFTER_TRAIL = 0.7;

} // namespace

UnlockAnimation::UnlockAnimation(Services& services, LevelButton& won, const LevelButton& next, Node& ring,
                                 Callback done)
    : services_(services), won_(won), next_(next), ring_(ring), done_(std::move(done)) {
    won.setPassedLook(true);
    won.hideStars();
    won.setScale(0);

    auto& bubble =
        won.parent()->addAt<LevelButton>(mapDepths::LEVEL_BUTTON, services, won.level(), SectionSave::OPEN);
    bubble.setPosition(won.position());
    bubble.runAction(
        act::sequence({act::delay(0.4), act::scaleTo(0.05, 0.8F), act::scaleTo(0.05, 0.9F),
                       act::scaleTo(0.05, 0.7F), act::removeSelf(), act::call([this] { burst(); })}));
    // Timed from the start, apart from the chain: burst() comes at 0.4 + 3 * 0.05 = 0.55, the
    // sound 0.25 later.
    after(SOUND_DELAY, [this] { services_.sound.play(UNLOCK_SOUND); });
}

void UnlockAnimation::burst() {
    const auto showMedal = [this](AnimationNode&, const std::string&) {
        won_.runAction(act::sequence(
            {act::scaleTo(0.2, 1.2F), act::scaleTo(0.1, 1), act::call([this] { popStars(); })}));
    };
    services_.effects.createSkeletonEffect({.target = *this,
                                            .id = effectId::BUBBLE_POP,
                                            .position = won_.position(),
                                            .fun = showMedal,
                                            .autoRemove = true});
}

void UnlockAnimation::popStars() {
    double wait = 0;
    for (Sprite* star : won_.stars()) {
        star->runAction(act::sequence(
            {act::delay(wait), act::scaleTo(STAR_HALF_POP, 1.2F), act::scaleTo(STAR_HALF_POP, 1)}));
        wait += STAR_INTERVAL;
    }
    // The loop leaves `wait` one interval past the last star's start. Three stars give 0.3 - 0.1 +
    // 0.3 = 0.5, when the last one has settled. No stars give 0.2, so the chain still goes on.
    after(wait - STAR_INTERVAL + 2 * STAR_HALF_POP, [this] { showNextCreateBubble(); });
}

void UnlockAnimation::showNextCreateBubble() {
    const Vec2 from = won_.position();
    Vec2 way = next_.position() - from;
    // Shortens the way by 10 whether it leads up or down: 200 becomes 190, and -200 becomes -190.
    way.y -= std::copysign(TRAIL_SHORTFALL, way.y);
    for (int number = 1; number <= TRAIL_BUBBLES; ++number)
        after(number * TRAIL_INTERVAL, [this, number, from, way] { addBubble(number, from, way); });
    // The ring appears at 0.3, one interval after the fifth bubble, and `done` follows at 1.0.
    after((TRAIL_BUBBLES + 1) * TRAIL_INTERVAL, [this] {
        ring_.setVisible(true);
        after(REST_AFTER_TRAIL, done_);
    });
}

void UnlockAnimation::addBubble(int number, Vec2 from, Vec2 way) {
    const auto step = static_cast<float>(number);
    // Bubbles 1 to 5 stand at 15% to 75% of the way and grow to scales from 0.55 to 1.55, so the
    // trail swells towards the next level but ends before it. Each goes after 0.5, when the longer
    // fade is over.
    creSprite(services_, *this, "main_bubble.png", from + way * (TRAIL_PITCH * step))
        .setScale(0)
        .runAction(
            act::sequence({act::parallel({act::fadeTo(0.5, 200), act::scaleTo(0.3, 0.3F + 0.25F * step)}),
                           act::removeSelf()}));
}

} // namespace quillomo
