/*
 * Routes each kind of guide step to the function or node that draws it, and answers the guide's
 * questions about the play around an owner. The questions and the showing of steps treat a missing
 * play differently: the questions fall back to a neutral answer, while steps that need the field
 * go through `playOf`, which throws. Where one entry point serves two screens, the id of the
 * current guide picks between them.
 */
#include "app/scenes/guide/GuideScreens.h"

#include "app/modules/Services.h"
#include "app/scenes/guide/BubblePanel.h"
#include "app/scenes/guide/Explainers.h"
#include "app/scenes/guide/GuideKit.h"
#include "app/scenes/guide/OperationLesson.h"
#include "app/scenes/guide/PrizeScreens.h"
#include "app/scenes/guide/Spotlight.h"
#include "app/scenes/play/GuidedPlay.h"

#include <algorithm>

namespace quillomo {

std::optional<float> GuideScreens::groupBottom(Node& owner) const {
    const GuidedPlay* play = GuidedPlay::of(owner);
    // Two absences give no value: an owner outside a play, and a play that has no group.
    if (play == nullptr || !play->group())
        return std::nullopt;
    const FallingGroup& group = *play->group();
    // This needs at least one ball, since the minimum of an empty range is undefined.
    const auto lowest = std::ranges::min(group.balls(), {}, &FallingGroup::Ball::y);
    // The position is a ball's centre in field coordinates, so the radius leads to its lower edge.
    // No conversion to world coordinates happens here.
    return static_cast<float>(group.positionOf(lowest).y - BALL_RADIUS);
}

bool GuideScreens::isPaused(Node& owner) const {
    const GuidedPlay* play = GuidedPlay::of(owner);
    return play != nullptr && play->isPaused();
}

Node& GuideScreens::stageOf(Node& owner) const {
    GuidedPlay* play = GuidedPlay::of(owner);
    return play != nullptr ? play->stage() : owner;
}

void GuideScreens::showSpotlight(Node& owner) {
    if (services_.guide.getGuideID() == guideId::FIRST_LEVEL)
        pointAtFirstLevel(services_, owner);
    else
        owner.addAt<Spotlight>(GUIDE_DEPTH, services_, owner);
}

void GuideScreens::showLesson(Node& owner, Lesson lesson) {
    OperationLesson::show(playOf(owner), lesson);
}

void GuideScreens::showExplainer(Node& owner) {
    if (services_.guide.getGuideID() == guideId::STEP_BOOST)
        explainStepBoost(services_, owner);
    else
        explainObjects(playOf(owner));
}

void GuideScreens::showScreen(Node& owner, SingleScreen screen) {
    switch (screen) {
    case SingleScreen::PetGift:
        showPetGift(services_, owner);
        break;
    case SingleScreen::ExtremeKey:
        showExtremeKey(services_, owner);
        break;
    case SingleScreen::TargetScore:
        explainTargetScore(playOf(owner));
        break;
    case SingleScreen::PetSkill:
        explainPetSkill(playOf(owner));
        break;
    case SingleScreen::ExtremeUnlock:
        unlockExtremeMode(services_);
        break;
    }
}

Node& GuideScreens::showBubblePanel(Node& playScene, BubblePanelUse use) {
    return playScene.addAt<BubblePanel>(GUIDE_DEPTH, playOf(playScene), use);
}

} // namespace quillomo
