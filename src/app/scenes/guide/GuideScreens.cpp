#include "app/scenes/guide/GuideScreens.h"

#include "app/modules/Services.h"
#include "app/scenes/guide/BubblePanel.h"
#include "app/scenes/guide/Explainers.h"
#include "app/scenes/guide/GuideKit.h"
#include "app/scenes/guide/OperationLesson.h"
#include "app/scenes/guide/PrizeScreens.h"
#include "app/scenes/guide/Spotlight.h"
#include "app/scenes/play/GameScene.h"

#include <algorithm>

namespace quillomo {

std::optional<float> GuideScreens::groupBottom(Node& owner) const {
    auto* scene = dynamic_cast<GameScene*>(&owner);
    if (scene == nullptr || !scene->fall().tbFallBall())
        return std::nullopt;
    const FallingGroup& group = *scene->fall().tbFallBall();
    const auto lowest = std::ranges::min(group.balls(), {}, &FallingGroup::Ball::y);
    return static_cast<float>(group.positionOf(lowest).y - BALL_RADIUS);
}

bool GuideScreens::isPaused(Node& owner) const {
    auto* scene = dynamic_cast<GameScene*>(&owner);
    return scene != nullptr && scene->play().state.phases.isPaused();
}

void GuideScreens::showSpotlight(Node& owner) {
    if (services_.guide.getGuideID() == guideId::FIRST_LEVEL)
        pointAtFirstLevel(services_, owner);
    else
        owner.addAt<Spotlight>(GUIDE_DEPTH, services_, owner);
}

void GuideScreens::showLesson(Node& owner, Lesson lesson) {
    OperationLesson::show(playSceneOf(owner), lesson);
}

void GuideScreens::showExplainer(Node& owner) {
    if (services_.guide.getGuideID() == guideId::STEP_BOOST)
        explainStepBoost(services_, owner);
    else
        explainObjects(playSceneOf(owner));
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
        explainTargetScore(playSceneOf(owner));
        break;
    case SingleScreen::PetSkill:
        explainPetSkill(playSceneOf(owner));
        break;
    case SingleScreen::ExtremeUnlock:
        unlockExtremeMode(services_);
        break;
    }
}

Node& GuideScreens::showBubblePanel(Node& playScene, BubblePanelUse use) {
    return playScene.addAt<BubblePanel>(GUIDE_DEPTH, playSceneOf(playScene), use);
}

} // namespace quillomo
