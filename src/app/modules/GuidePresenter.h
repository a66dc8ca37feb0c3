#pragma once

#include <optional>

namespace quillomo {

class Node;

enum class Lesson { SwipeRight, Tap, SwipeDown };

enum class SingleScreen { PetGift, ExtremeKey, TargetScore, PetSkill, ExtremeUnlock };

/// The special-bubble panel is a step of the tutorial, or the pause panel's help.
enum class BubblePanelUse { Tutorial = 1, Help = 2 };

/// Shows the step that the guide controller has found due, on that step's owner.
class GuidePresenter {
public:
    virtual ~GuidePresenter() = default;

    /// The lower edge, on the screen, of the owner's falling group, if it has one.
    [[nodiscard]] virtual std::optional<float> groupBottom(Node& owner) const = 0;
    /// Whether the owner belongs to a level that stands behind its pause panel.
    [[nodiscard]] virtual bool isPaused(Node& owner) const = 0;
    /// Where the owner's guides are shown: the owner itself, or the level that a part of it hands them to.
    [[nodiscard]] virtual Node& stageOf(Node& owner) const { return owner; }

    virtual void showSpotlight(Node& owner) = 0;
    virtual void showLesson(Node& owner, Lesson lesson) = 0;
    virtual void showExplainer(Node& owner) = 0;
    virtual void showScreen(Node& owner, SingleScreen screen) = 0;
    virtual Node& showBubblePanel(Node& playScene, BubblePanelUse use) = 0;
};

} // namespace quillomo
