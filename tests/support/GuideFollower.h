#pragma once

#include "support/PlayDriver.h"

#include <functional>
#include <map>
#include <set>
#include <vector>

namespace quillomo {

class MapScene;

/// A new player. Where a guide is shown it touches only what that points at; otherwise it plays carefully and
/// takes the straight way from level to level. It buys nothing: out of stamina it quits and comes back some
/// hours later, and at a closed gate it replays the levels with the fewest stars. After the last level
/// it plays the extreme mode.
class GuideFollower {
public:
    explicit GuideFollower(AppHarness& app) : app_(app), driver_(app) {}

    /// Makes the save that of a player who has come to this guide's level, and shows the map.
    void skipToLevelOf(int id);

    /// Goes on until the condition holds. Throws when it does not within so many seconds of game time.
    void playUntil(const std::function<bool()>& condition, double limit = 600);
    /// Goes on until that guide is on the screen and waits for the player.
    void playUntilGuide(int id, double limit = 600);

    /// Looks at the screen once, does what it would do there, and waits a moment.
    void glance();
    /// Quits, and starts the game again so much later.
    void takeBreak(double seconds);

    /// The guide that waits for the player, or 0.
    [[nodiscard]] int shownGuide() const;
    /// The guides that it has followed, in order.
    [[nodiscard]] const std::vector<int>& followed() const { return followed_; }

    [[nodiscard]] int breaksTaken() const { return breaksTaken_; }
    [[nodiscard]] int gamesStarted() const;
    /// The sound ids that the game asked for, over all its runs, that have no row.
    [[nodiscard]] std::set<int> soundsWithoutRow() const;

private:
    void act();
    void followGuide();
    void placeGroup();
    void goOn();
    void startLevel();
    void chooseLevel(MapScene& map);
    [[nodiscard]] int nextLevel() const;

    AppHarness& app_;
    PlayDriver driver_;
    std::vector<int> followed_;
    /// How often it has started each level.
    std::map<int, int> starts_;
    int breaksTaken_ = 0;
    /// Those of the runs before this one.
    std::set<int> earlierSoundsWithoutRow_;
};

} // namespace quillomo
