#pragma once

#include "app/rules/elimination/PassMaps.h"
#include "app/rules/elimination/Timeline.h"
#include "platform/scene/Task.h"

#include <cstddef>
#include <optional>

namespace quillomo {

class MonsterHarm;
class TargetFlights;
struct PlayContext;

/// Shows a pass step by step: pop-ups, bursts, blasts and flights. It only hides the pictures of what goes;
/// the field keeps it all until the commit.
class TimelinePlayer {
public:
    static constexpr double ELIMI_INTERVAL = 0.05;

    TimelinePlayer(PlayContext& play, MonsterHarm& harm, TargetFlights& flights);

    void playEliminationAni(const PassMaps& maps, Timeline timeline);

    /// Whether every entry has been played and its pictures are hidden.
    [[nodiscard]] bool isOver() const { return nEliSpriteAmount_ == 0; }
    [[nodiscard]] bool hadSteps() const { return !tbTotalEliminationList_.empty(); }

private:
    void playNextStep();
    /// `maySound` unless the step before sounded.
    void playEntry(const TimelineEntry& entry, bool maySound);
    [[nodiscard]] std::optional<int> takeScoreOf(const TimelineEntry& entry);
    void playBlast(Cell cell, BombType bomb);
    void hideEntry(const TimelineEntry& entry);

    PlayContext& play_;
    MonsterHarm& harm_;
    TargetFlights& flights_;

    PassMaps maps_;
    Timeline tbTotalEliminationList_;
    TaskHandle stepTimer_;
    std::size_t stepsPlayed_ = 0;
    /// The entries still to be hidden.
    std::size_t nEliSpriteAmount_ = 0;
    /// The matched balls shown so far, whatever their colours.
    int nIndexForBall_ = 0;
    /// The balls that a beam has been aimed at.
    CellSet tbShotSameColor_;
    /// The step after one that sounded is silent.
    bool lastStepSounded_ = false;
};

} // namespace quillomo
