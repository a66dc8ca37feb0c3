#pragma once

#include "platform/scene/Task.h"

namespace quillomo {

struct Services;

/// How a new group enters: faster than it falls later.
struct FallStartUp {
    /// In points a second; negative is down.
    double speed = 2 * -1000.0 / 18;
    double seconds = 0.32;
};

/// All that play tells the tutorial, and asks of it.
class GuideHooks {
public:
    GuideHooks(Services& services, Node& scene);

    [[nodiscard]] bool isGuideOpen() const;
    /// The tutorial hurries a group that it waits for.
    [[nodiscard]] FallStartUp fallStartUp() const;

    void playStarted() const;
    void slowFallStarted() const;
    void itemStarted() const;
    /// `disablePause` is called if the round's end leads into a guide.
    void roundEnded(Callback disablePause) const;
    void playEnded() const;
    void rewardTimeBegan() const;

    /// Whether a guide first shows what the search has found; it then calls `packMacElimData` itself.
    [[nodiscard]] bool holdsPass() const;
    /// Whether a guide first explains the pet's skill; it then calls `executePetSkill` again.
    [[nodiscard]] bool holdsPetSkill();

    void replayChosen(Node& pausePanel) const;
    void showSpecialBubbles() const;

private:
    Services& services_;
    Node& scene_;
    /// The pet's guide has been started in this level.
    bool isFirstPlay_ = false;
};

} // namespace quillomo
