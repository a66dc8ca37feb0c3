#pragma once

#include "support/PlayDriver.h"

#include <functional>
#include <vector>

namespace quillomo {

/// A new player. Where a guide is shown it touches only what that points at; otherwise it plays carefully and
/// takes the straight way from level to level.
class GuideFollower {
public:
    explicit GuideFollower(AppHarness& app) : app_(app), driver_(app) {}

    /// Goes on until the condition holds. Throws when it does not within so many seconds of game time.
    void playUntil(const std::function<bool()>& condition, double limit = 600);
    /// Goes on until that guide is on the screen and waits for the player.
    void playUntilGuide(int id, double limit = 600);

    /// The guide that waits for the player, or 0.
    [[nodiscard]] int shownGuide() const;
    /// The guides that it has followed, in order.
    [[nodiscard]] const std::vector<int>& followed() const { return followed_; }

private:
    void act();
    void followGuide();
    void goOn();

    AppHarness& app_;
    PlayDriver driver_;
    std::vector<int> followed_;
};

} // namespace quillomo
