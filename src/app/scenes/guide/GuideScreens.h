/*
 * Declares the presenter that turns tutorial steps into layers on the screen; its own state is
 * just a reference to the services.
 */
#pragma once

#include "app/modules/GuidePresenter.h"

namespace quillomo {

struct Services;

/// Shows each step of the tutorial with the layer of its kind.
class GuideScreens : public GuidePresenter {
public:
    explicit GuideScreens(Services& services) : services_(services) {}

    [[nodiscard]] std::optional<float> groupBottom(Node& owner) const override;
    [[nodiscard]] bool isPaused(Node& owner) const override;
    [[nodiscard]] Node& stageOf(Node& owner) const override;

    void showSpotlight(Node& owner) override;
    void showLesson(Node& owner, Lesson lesson) override;
    void showExplainer(Node& owner) override;
    void showScreen(Node& owner, SingleScreen screen) override;
    Node& showBubblePanel(Node& playScene, BubblePanelUse use) override;

private:
    // Held by reference, so the services must outlive this object.
    Services& services_;
};

} // namespace quillomo
