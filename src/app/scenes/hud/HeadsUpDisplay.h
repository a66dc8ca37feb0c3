#pragma once

#include "platform/scene/Node.h"
#include "platform/scene/NodeRef.h"

namespace quillomo {

class BitmapLabel;
class LevelRules;
class StageBar;
class StarBar;
class TargetCounters;
struct Services;

/// The band along the top of the play screen. Its numbers roll toward those of the rules.
class HeadsUpDisplay : public Node {
public:
    HeadsUpDisplay(Services& services, const LevelRules& rules, int bestScore);

    /// Lets the shown score roll until it has caught up.
    void OpenUpdateScore();
    /// One frame of the roll of the steps or the seconds.
    void updateLimit();

    /// The digits of the score to reach, hidden until the target window has gone. A target level has none.
    [[nodiscard]] Node& targetScore() const { return *targetScore_; }
    void setTargetScore(int score);

    [[nodiscard]] TargetCounters& counters() const { return *counters_; }
    /// Only a numbered level has stars, and only the extreme mode a stage bar.
    [[nodiscard]] StarBar& stars() const { return *stars_; }
    [[nodiscard]] StageBar& stageBar() const { return *stageBar_; }

private:
    void addTarget();
    void addScore();
    void addLimitBox();
    void addLevelNumber();
    void updateScore();

    Services& services_;
    const LevelRules& rules_;
    NodeRef<> targetScore_;
    NodeRef<TargetCounters> counters_;
    NodeRef<StarBar> stars_;
    NodeRef<StageBar> stageBar_;
    NodeRef<BitmapLabel> scoreLabel_;
    NodeRef<BitmapLabel> limitLabel_;
    TaskHandle scoreRoll_;
    int shownScore_ = 0;
    int shownLimit_ = 0;
};

} // namespace quillomo
