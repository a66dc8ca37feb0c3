#pragma once

#include "app/rules/level/LevelResult.h"
#include "app/rules/level/ScoreEvent.h"

#include <array>
#include <optional>

namespace quillomo {

inline constexpr int CHAIN_POINTS = 500;
/// For each colour of a round's first pass, when it matches more than one.
inline constexpr int MULTI_COLOR_POINTS = 500;

/// What scoring one pass came to.
struct ScoredPass {
    int points = 0;
    std::optional<BombType> bomb;
    /// The colours that earned the multi-colour bonus; 0 without one.
    int bonusColors = 0;
};

/// The bomb that so many matched balls of one colour earn.
[[nodiscard]] std::optional<BombType> getAbilityBubble(int balls);

/// The stars, 0 to 3, of a score.
[[nodiscard]] int starsOfScore(int score, const std::array<int, 3>& thresholds);

/// The score of a level, its chains and where its points came from.
class ScoreKeeper {
public:
    /// `factor` multiplies the points of balls, and no others.
    explicit ScoreKeeper(double factor) : factor_(factor) {}

    [[nodiscard]] int now_score() const { return score_; }
    [[nodiscard]] const ScoreDetail& detail() const { return detail_; }

    ScoredPass addScore(const PassScore& pass);
    /// Adds the points as they are.
    void setScore(int points) { score_ += points; }

    /// Counts a pass that removes something. Answers the chain's length, which is 0 for a round's first.
    int addEliminateTimes();
    /// Ends the round's chain and answers its length, which is below 1 if there was none.
    int resetEliminateTimes();

private:
    [[nodiscard]] int scoreBalls(int count, int basePoints);

    double factor_;
    int score_ = 0;
    int nEliminateTimes_ = -1;
    ScoreDetail detail_;
};

} // namespace quillomo
