/*
 * Stages the prizes of the tutorial: two pictures over the result screen that wait for a press,
 * and a key that flies by itself over a layer from the guide. The result-screen prizes share one
 * dim stage and then send the guide on to a return step. The flight runs on timers instead, and
 * its layer must outlast the key's animation.
 */
#include "app/scenes/guide/PrizeScreens.h"

#include "app/data/ItemId.h"
#include "app/modules/Hub.h"
#include "app/modules/PetUtils.h"
#include "app/modules/Services.h"
#include "app/scenes/guide/GuideKit.h"
#include "app/ui/effects/SpecialEffect.h"
#include "app/ui/myTool.h"
#include "platform/scene/Action.h"

namespace quillomo {
namespace {

// Subtracted for the caption, which stands 300 below the centre, and added for the key's title,
// 300 above it.
constexpr Vec2 CAPTION_OFFSET{0, 300};
constexpr Vec2 PET_OFFSET{-20, 0};
constexpr double KEY_FLIGHT_SECONDS = 1;
// The key needs 1 + 0.1 seconds to fly and fade, so the layer stays for another 0.6 seconds after
// the button has opened.
constexpr double UNLOCK_SECONDS = 1.7;

/// The dim layer with the turning light that a prize stands in.
Node& addStage(Services& services, Node& owner, const std::string& caption) {
    const Vec2 centre = screenCentre(services);
    Node& dim = createGuideBG(services, owner);
    // 20 degrees in 0.2 seconds make a full turn every 3.6 seconds.
    creSprite(services, dim, "guide_frame.png", centre).runAction(act::forever(act::rotateBy(0.2, 20)));
    services.effects.createSkeletonEffect({.target = dim, .id = effectId::PRIZE_GLOW, .position = centre});
    creSprite(services, dim, caption, centre - CAPTION_OFFSET);
    createNextGuide(services, dim);
    return dim;
}

} // namespace

void showPetGift(Services& services, Node& resultScreen) {
    // The pet is unlocked and chosen before anything is drawn, so the gift does not depend on the
    // closing press.
    services.pets.setPetUnLock(ItemId::FIRST_PET);
    services.pets.setPetWarIndex(0);
    Node& dim = addStage(services, resultScreen, "guide_text_2.png");
    services.effects.quickSkeleton(dim, "pet_1", screenCentre(services) + PET_OFFSET);
    // The callback keeps a reference to the result screen, which must therefore live until the
    // press.
    closeOnPress(services, dim, [&services, &resultScreen] {
        services.guide.FinishGuideForId(guideId::PET_GIFT);
        services.guide.goOnTo(resultScreen, guideId::PET_RETURN);
    });
}

void showExtremeKey(Services& services, Node& resultScreen) {
    Node& dim = addStage(services, resultScreen, "guide_text_1.png");
    creSprite(services, dim, "guide_key.png", screenCentre(services));
    creSprite(services, dim, "guide_key_title.png", screenCentre(services) + CAPTION_OFFSET);
    // No guide is marked as finished here. `Spotlight::end` finishes the extreme-mode ids together
    // at the EXTREME_BUTTON step.
    closeOnPress(services, dim, [&services, &resultScreen] {
        services.guide.goOnTo(resultScreen, guideId::EXTREME_RETURN);
    });
}

void unlockExtremeMode(Services& services) {
    Node& layer = *services.guide.createNoTouchLayer();
    const Vec2 lock{screenSize(services).width - 60, 60};
    const auto open = [&services] { services.hub.setButtonState({{.tag = HubTag::Extreme, .open = true}}); };
    // The button opens only after the key has shrunk to a tenth on the lock and faded out.
    creSprite(services, layer, "guide_key.png", screenCentre(services))
        .runAction(act::sequence(
            {act::parallel({act::moveTo(KEY_FLIGHT_SECONDS, lock), act::scaleTo(KEY_FLIGHT_SECONDS, 0.1F)}),
             act::fadeOut(0.1), act::call(open), act::removeSelf()}));
    layer.after(UNLOCK_SECONDS, [&services, &layer] {
        layer.removeFromParent();
        services.hub.UnlockLimitGuide();
    });
}

} // namespace quillomo
