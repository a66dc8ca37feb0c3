#pragma once

#include "app/data/LevelTables.h"
#include "app/rules/level/GameState.h"
#include "app/rules/level/LevelResult.h"
#include "app/rules/level/LimitCounter.h"
#include "app/rules/level/PreLevelParams.h"
#include "app/rules/level/ScoreKeeper.h"
#include "app/rules/level/TargetTracker.h"

#include <optional>

namespace quillomo {

/// What the play scene is to be told after a decision.
enum class RoundNotice { None, Normal, Dead, Win };

/// What one frame of a time level's clock brought.
struct ClockTick {
    /// One of the last ten seconds has passed.
    bool countdown = false;
    RoundNotice notice = RoundNotice::None;
};

/// How a level stands.
struct LevelSnapshot {
    int score = 0;
    /// What the target counters still show.
    ElementCounts eliminate;
    int leftStep = 0;
    int time = 0;
    int passScore = 0;
};

/// Judges one play of a level: its score, limit and targets, and whether it is won, lost or goes on.
class LevelRules {
public:
    /// The level starts paused.
    LevelRules(const LevelTables& tables, const PreLevelParams& params, SharedGameState& state);

    [[nodiscard]] int level() const { return params_.level; }
    [[nodiscard]] bool isExtreme() const { return level() == EXTREME_LEVEL; }
    /// The extreme mode has a row of its own making: no limit, and the first stage's score for a target.
    [[nodiscard]] const SectionRow& row() const { return row_; }

    [[nodiscard]] ScoreKeeper& score() { return score_; }
    [[nodiscard]] const ScoreKeeper& score() const { return score_; }
    [[nodiscard]] LimitCounter& limit() { return limit_; }
    [[nodiscard]] const LimitCounter& limit() const { return limit_; }
    [[nodiscard]] const TargetTracker& targets() const { return targets_; }
    [[nodiscard]] int getStarNum() const;
    [[nodiscard]] LevelSnapshot getAllData() const;
    /// Some removed target has yet to fly into its counter; a win is not told until none has.
    [[nodiscard]] bool isArrivalDue() const;

    /// The round decision. A target reached on the last step, or in the last second, wins.
    [[nodiscard]] RoundNotice GameWinOrOver();
    /// Counts what a pass removed, and decides the round when that meets the last target.
    [[nodiscard]] RoundNotice setEliminate(const ElementCounts& removed);
    /// Counts a target that has flown into its counter.
    [[nodiscard]] RoundNotice EliminateBallId(ElementId id);
    /// Counts a scored pass, and answers the cell where the tutorial level wants that pass's bomb.
    [[nodiscard]] std::optional<Cell> getAbilityPos();

    [[nodiscard]] ClockTick tickClock();
    /// True once in a level, when it is being played and little of its limit is left.
    [[nodiscard]] bool takeTip();

    /// Says whether a revive may be offered now, and if so takes the offer as open.
    [[nodiscard]] bool openReviveOffer();
    void Resurrection();

    /// A level ends once: only the first of these calls has a result.
    [[nodiscard]] std::optional<LevelResult> gameWin();
    [[nodiscard]] std::optional<LevelResult> gameOver(const LevelColors& colors, int boxCoins);

private:
    [[nodiscard]] RoundNotice gamePass();
    [[nodiscard]] LevelResult scoredResult(LevelStatus status) const;

    PreLevelParams params_;
    SectionRow row_;
    SharedGameState& state_;
    ScoreKeeper score_;
    LimitCounter limit_;
    TargetTracker targets_;
    int scoredPasses_ = 0;
    bool bGameWin_ = false;
    bool bGameOver_ = false;
    bool isShowResurrection_ = false;
    bool winNoticed_ = false;
    bool ended_ = false;
};

} // namespace quillomo
