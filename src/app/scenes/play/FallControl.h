#pragma once

#include "app/rules/field/FallingGroup.h"
#include "app/rules/field/GroupSupply.h"
#include "app/scenes/play/GroupView.h"
#include "platform/scene/Task.h"

#include <functional>
#include <optional>

namespace quillomo {

class ItemBar;
struct PlayContext;

/// Brings each group in, lets it fall, carries out what the player does with it, and lands it.
class FallControl {
public:
    /// Is given the balls at their landing cells.
    using LandingHandler = std::function<void(const FieldGrid<ElementId>&)>;

    FallControl(PlayContext& play, ItemBar& itemBar, LandingHandler onLanding);

    /// The group in the air, if there is one.
    [[nodiscard]] const std::optional<FallingGroup>& tbFallBall() const { return tbFallBall_; }
    [[nodiscard]] const GroupSupply& supply() const { return supply_; }
    [[nodiscard]] bool isFastDropping() const { return bQuickSmooth_; }

    void showNextBalls() { view_.showNextBalls(); }
    void markSuperBomb();
    void liftDifficulty(int stages);

    void executeNewFall();
    /// Starts the fall with its faster start-up phase.
    void startSlowFall();
    /// Lets the level's clock run, and a group that is free to fall go on at the usual speed, unless a dialog
    /// holds it.
    void resumeFall();
    void stopFallAndCleanData() const { handleFall_.stop(); }

    /// Stops the group, the clock and the items for a dialog or the pause panel.
    void gamePause();
    /// Behind the pause panel this leaves the group and the clock to the panel's close.
    void gameResume();

    /// The group waits, out of the way, while an item is aimed or acts.
    void holdForItem();
    /// A group that has not landed falls anew in the next round.
    void cleanFallBall();

    // Steering. Each does nothing unless a group is free to fall.

    bool moveHresult(int columns);
    void fallBallAfterRotation();
    /// `dy` is 0 or negative. Reaching the landing lands the group.
    void moveVresult(double dy);
    /// The fast drop.
    void runSmoothAnimation();

private:
    [[nodiscard]] bool isFree() const;
    void startTicks(bool withStartUp);
    void fallBallLandingResult();

    PlayContext& play_;
    ItemBar& itemBar_;
    LandingHandler onLanding_;
    GroupSupply supply_;
    GroupView view_;
    std::optional<FallingGroup> tbFallBall_;
    TaskHandle handleFall_;
    TaskHandle touchDelay_;
    /// In points a second; negative is down.
    double fallSpeed_;
    bool bQuickSmooth_ = false;
};

} // namespace quillomo
