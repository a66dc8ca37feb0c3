/*
 * Shows the reward-time banner with its shower, and flies the earned stars from the star bar to
 * their landing points. The banner's two motions share one end handler: the first end reports that
 * it stands, the second, after `closeGamePass`, removes it.
 */
#include "app/scenes/hud/RewardTime.h"

#include "app/modules/Services.h"
#include "app/modules/SoundManage.h"
#include "app/scenes/hud/HudLayout.h"
#include "app/scenes/hud/StarBar.h"
#include "app/ui/effects/SpecialEffect.h"
#include "app/ui/myTool.h"
#include "platform/scene/Action.h"

#include <cstddef>
#include <utility>

namespace quillomo {
namespace {

using namespace act;

constexpr int STAR_DEPTH = 4;
constexpr int STAR_FLIGHT_SOUND = 2042;
constexpr std::size_t MOST_STARS = 3;

void flyStar(Services& services, Node& layer, Vec2 from, Vec2 to, Callback then) {
    Sprite& star = creSprite(services, layer, "spr_star.png", from, STAR_DEPTH);
    services.effects.createParticle(
        {.target = star, .id = effectId::STAR_TRAIL, .position = star.size().centre(), .z = -1});
    // The parallel part lasts as long as its longer half, so `then` comes 0.5 + 0.2 + 0.15 = 0.85
    // seconds after the start.
    star.setScale(0.7F).runAction(sequence({parallel({moveTo(0.2, to), scaleTo(0.5, 1.3F)}), delay(0.2),
                                            scaleTo(0.15, 0), removeSelf(), call(std::move(then))}));
}

} // namespace

RewardTime::RewardTime(Services& services, Callback onShown) : onShown_(std::move(onShown)) {
    const Vec2 at = atHeight(services, 0.65F);
    shower_ =
        services.effects.createEmitter({.target = *this, .id = effectId::REWARD_SHOWER, .position = at});
    const auto onMotionEnd = [this](AnimationNode& banner, const std::string&) {
        // Emptied before the call, so the callback runs once and the next motion end takes the
        // other branch.
        if (const Callback shown = std::exchange(onShown_, nullptr))
            shown();
        else
            banner.removeFromParent();
    };
    banner_ = services.effects.createSkeletonEffect(
        {.target = *this, .id = effectId::REWARD_TIME_BANNER, .position = at, .fun = onMotionEnd});
}

void RewardTime::closeGamePass() {
    if (banner_)
        banner_->play("run");
    // The shower is only told to stop, not removed with the banner.
    if (shower_)
        shower_->stopEmitting();
}

std::vector<Vec2> flyStars(Services& services, Node& layer, const StarBar& bar, int stars,
                           std::vector<float> xs, const Callback& then) {
    // Without stars `then` still has to run, or the caller's sequence would stall.
    if (stars == 0) {
        layer.after(0.3, then);
        return {};
    }
    services.sound.play(STAR_FLIGHT_SOUND);
    const Size screen = screenSize(services);
    const auto count = static_cast<std::size_t>(stars);
    // Fills in missing places at quarters of the width: an empty list becomes 0.25, 0.5 and 0.75.
    while (xs.size() < MOST_STARS)
        xs.push_back(screen.width * 0.25F * static_cast<float>(xs.size() + 1));
    // With three stars the last one lands at the second place, by default the middle. The answered
    // points follow this flight order.
    if (count == MOST_STARS)
        std::swap(xs[1], xs[2]);

    std::vector<Vec2> targets;
    for (std::size_t star = 0; star < count; ++star) {
        targets.emplace_back(xs[star], screen.height * 0.85F);
        // The first star alone carries `then`, so it runs once however many fly.
        flyStar(
            services, layer, bar.starPosition(star), targets.back(), star == 0 ? then : [] {});
    }
    return targets;
}

} // namespace quillomo
