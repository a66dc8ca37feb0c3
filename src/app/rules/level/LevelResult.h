#pragma once

#include "app/rules/level/LevelColors.h"

#include <optional>

namespace quillomo {

struct WinNotice {
    /// The meteors of the reward sequence: what is left of the limit, in steps or in tens of seconds.
    int nStep = 0;
};

struct ScoreTally {
    int times = 0;
    int score = 0;

    friend bool operator==(ScoreTally, ScoreTally) = default;
};

/// Where a game's points came from.
struct ScoreDetail {
    /// Balls, with their points before any bonus.
    ScoreTally tbPuTong;
    /// Chains.
    ScoreTally tbLianXu;
    /// Passes that matched several colours.
    ScoreTally tbDuoSe;
    /// The points that the pet and prop bonuses added.
    int nChongWu = 0;
};

enum class LevelStatus { Failed, Won, ExtremeOver };

/// What the result screen is built from.
struct LevelResult {
    int lv = 1;
    LevelStatus status = LevelStatus::Failed;
    /// Of a won level and an extreme game: the score, and the pet and prop bonuses as one fraction.
    int score = 0;
    double addScore = 0;
    /// Of a won level.
    int starCount = 0;
    /// Of an extreme game: the coins of its stage boxes, and its points by source.
    int coin = 0;
    ScoreDetail scoreDetail = {};
    /// Of a failed level, for the replay.
    std::optional<LevelColors> tbLevelColor = std::nullopt;
};

} // namespace quillomo
