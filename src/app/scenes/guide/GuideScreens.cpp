#include "app/scenes/guide/GuideScreens.h"

#include "platform/scene/Node.h"

namespace quillomo {

// WIRE(guide): the layers
std::optional<float> GuideScreens::groupBottom(Node& /*owner*/) const {
    return std::nullopt;
}
void GuideScreens::showSpotlight(Node& /*owner*/) {}
void GuideScreens::showLesson(Node& /*owner*/, Lesson /*lesson*/) {}
void GuideScreens::showExplainer(Node& /*owner*/) {}
void GuideScreens::showScreen(Node& /*owner*/, SingleScreen /*screen*/) {}
Node& GuideScreens::showBubblePanel(Node& playScene, BubblePanelUse /*use*/) {
    return playScene.add();
}

} // namespace quillomo
