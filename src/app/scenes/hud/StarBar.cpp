/*
 * Turns a rolling score into the fill of three stars and plays a celebration for each one that is
 * reached. showScore() is driven frame by frame: it works out how many stars are earned, fills the
 * next one in part and starts the animation of those newly earned. From there the animation's own
 * events carry it on through starEvent(), from the first motion to the flight onto the small star.
 * The count in earned_ links the two, as it tells which star's motions are reported outside.
 */
#include "app/scenes/hud/StarBar.h"

#include "app/modules/Services.h"
#include "app/modules/SoundManage.h"
#include "app/rules/level/ScoreKeeper.h"
#include "app/scenes/hud/HudLayout.h"
#include "app/ui/effects/SpecialEffect.h"
#include "app/ui/myTool.h"
#include "platform/scene/Action.h"
#include "platform/widgets/ProgressIndicator.h"

#include <cmath>

namespace quillomo {
namespace {

struct StarPlace {
    /// From the left end of the limit box.
    Vec2 offset;
    float iconScale;
    float animationScale;
};

constexpr std::array<StarPlace, 3> PLACES{
    {{{79, -45}, 0.5F, 0.15F}, {{105, -20}, 0.64F, 0.2F}, {{103, 20}, 0.9F, 0.25F}}};
constexpr int STAR_SOUND = 2035;

} // namespace

StarBar::StarBar(Services& services, const std::array<int, 3>& thresholds)
    : services_(services), thresholds_(thresholds) {
    for (std::size_t star = 0; star < stars_.size(); ++star)
        addStar(star);
}

// Each star is a background, a fill over it and a hidden animation. The animation waits at three
// quarters of the screen's height, away from the small star that it later flies to.
void StarBar::addStar(std::size_t star) {
    const StarPlace& place = PLACES.at(star);
    const Vec2 at = fromTop(services_, band::LIMIT_BOX + place.offset);
    creSprite(services_, *this, "spr_star_bg.png", at).setScale(place.iconScale);
    auto& fill =
        add<ProgressIndicator>(services_.resources, "spr_star.png", ProgressIndicator::Fill::BottomToTop);
    fill.setPosition(at).setScale(place.iconScale);

    AnimationNode& animation = services_.effects.createSkeletonEffect(
        {.target = *this,
         .id = effectId::SCORE_STAR,
         .position = atHeight(services_, 0.75F),
         .z = 1,
         .fun = [this, star](AnimationNode&, const std::string& motion) { starEvent(star, motion); }});
    animation.setScale(0.8F).setVisible(false);
    stars_.at(star) = {&fill, &animation};
}

void StarBar::showScore(int shown, int score) {
    // The count follows the rolling value `shown`, while the partial fill below is worked out from
    // `score`.
    earned_ = static_cast<std::size_t>(starsOfScore(shown, thresholds_));
    if (earned_ < stars_.size()) {
        // The fill covers the stretch between two thresholds. With thresholds 100, 300 and 600,
        // one star earned and a score of 150, it is (150 - 100) / (300 - 100) = 0.25, so 25 per
        // cent.
        const int from = earned_ == 0 ? 0 : thresholds_.at(earned_ - 1);
        const double share = static_cast<double>(score - from) / (thresholds_.at(earned_) - from);
        stars_.at(earned_).fill->setPercent(static_cast<float>(std::floor(share * 100)));
    }
    // Goes through all the earned stars and not just the newest, because one frame may pass more
    // than one threshold.
    for (std::size_t star = 0; star < earned_; ++star) {
        const auto [fill, animation] = stars_.at(star);
        fill->setPercent(100);
        // Visibility doubles as the mark that a star has been celebrated. Without this check the
        // sound and the motion would start again each frame.
        if (animation->isVisible())
            continue;
        services_.sound.play(STAR_SOUND);
        animation->setVisible(true);
        animation->play("zb");
    }
}

void StarBar::starEvent(std::size_t star, const std::string& motion) {
    const auto [fill, animation] = stars_.at(star);
    if (motion == "zb" && animation->isVisible()) {
        animation->play("run");
        // The flight and the shrinking run together for 0.1 s, and "show" starts only once the
        // star is in place.
        animation->runAction(
            act::sequence({act::parallel({act::moveTo(0.1, fill->position() + Vec2(1, 0)),
                                          act::scaleTo(0.1, PLACES.at(star).animationScale)}),
                           act::call([this, star] { stars_.at(star).animation->play("show"); })}));
    } else if (star + 1 == earned_ && motion == "star" + std::to_string(earned_) && onLastStarMotion) {
        onLastStarMotion();
    }
}

// The answer changes over time: the waiting place at first, and a point beside the small star once
// the flight is over.
Vec2 StarBar::starPosition(std::size_t star) const {
    return stars_.at(star).animation->position();
}

} // namespace quillomo
