#pragma once

#include "platform/scene/Task.h"

namespace quillomo {

class GuideLayer;
class ItemBar;
struct GuideTarget;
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
    /// Starts the guide of this level, if it has one that is unfinished.
    void loadGuide(ItemBar& itemBar, Node& touchLayer) const;
    void slowFallStarted() const;
    void itemStarted() const;
    /// `disablePause` is called if the round's end leads into a guide.
    void roundEnded(Callback disablePause) const;
    void playEnded() const;
    void rewardTimeBegan() const;

    /// Whether a guide first shows what the search has found; it then calls `packMacElimData` itself.
    [[nodiscard]] bool holdsPass() const;
    /// Whether a guide first explains the pet's skill; it then calls `executePetSkill` again.
    [[nodiscard]] bool holdsPetSkill() const;

    void replayChosen(Node& pausePanel) const;
    void showSpecialBubbles() const;

private:
    /// Grants the item that a guide teaches, and gives its button as the guide's target.
    [[nodiscard]] GuideTarget prepareItem(int item, ItemBar& itemBar) const;
    /// The item buttons and the field take no touches for a moment.
    void holdItemsBriefly(ItemBar& itemBar, Node& touchLayer) const;
    /// Starts a guide that play must wait for, provided that it is sure to fire.
    [[nodiscard]] bool holdFor(int id) const;

    Services& services_;
    GuideLayer& guide_;
    Node& scene_;
};

} // namespace quillomo
