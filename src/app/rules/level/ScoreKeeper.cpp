/*
 * Turns passes into points and keeps the sources of the points beside the total. Ball points carry
 * the bonus factor; obstacles, diamonds, chains and the other rewards do not. The chain count
 * starts at -1 and returns there at the end of a round, and it also decides whether a pass can
 * earn the multi-colour bonus.
 */
#include "app/rules/level/ScoreKeeper.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quillomo {
namespace {

constexpr int ALL_CLEAN_POINTS = 5000;

int roundedUp(double points) {
    return static_cast<int>(std::ceil(points));
}

void addTo(ScoreTally& tally, int times, int points) {
    tally.times += times;
    tally.score += points;
}

} // namespace

std::optional<BombType> getAbilityBubble(int balls) {
    if (balls >= 7)
        return BombType::SameColor;
    if (balls == 6)
        return BombType::Row;
    if (balls == 5)
        return BombType::Column;
    if (balls == 4)
        return BombType::Range;
    return std::nullopt;
}

int starsOfScore(int score, const std::array<int, 3>& thresholds) {
    return static_cast<int>(
        std::ranges::count_if(thresholds, [score](int needed) { return score >= needed; }));
}

// Rounds up per ball, not per group. At a factor of 1.25, three balls of 50 give 3 * 63 = 189, of
// which 150 go to the plain tally and 3 * 13 = 39 to the bonus.
int ScoreKeeper::scoreBalls(int count, int basePoints) {
    addTo(detail_.tbPuTong, count, count * basePoints);
    detail_.nChongWu += count * roundedUp(basePoints * (factor_ - 1));
    return count * roundedUp(basePoints * factor_);
}

ScoredPass ScoreKeeper::addScore(const PassScore& pass) {
    ScoredPass scored;
    int mostOfOneColor = 0;
    for (const auto& [color, count] : pass.tbNormalElimBall) {
        // Later balls of a colour are worth more, so they are scored singly: five without a bonus
        // give 50 + 50 + 50 + 60 + 70 = 280.
        for (int place = 1; place <= count; ++place)
            scored.points += scoreBalls(1, getScoreForFormula(ScoreKind::General, place));
        mostOfOneColor = std::max(mostOfOneColor, count);
    }
    scored.bomb = getAbilityBubble(mostOfOneColor);
    scored.points += scoreBalls(pass.nSpecial, getScoreForFormula(ScoreKind::Special));

    const PassRewards& rewards = pass.tbReward;
    scored.points += rewards.nObs * getScoreForFormula(ScoreKind::Obstacle);
    scored.points += rewards.nDiamond * getScoreForFormula(ScoreKind::Diamond);
    // The count is -1 before a round's first pass is counted and 0 after it, so either order of
    // scoring and counting allows the bonus. Three colours bring 1500.
    if (rewards.nMulti > 1 && nEliminateTimes_ <= 0) {
        scored.bonusColors = rewards.nMulti;
        scored.points += rewards.nMulti * MULTI_COLOR_POINTS;
        addTo(detail_.tbDuoSe, 1, rewards.nMulti * MULTI_COLOR_POINTS);
    }
    if (rewards.bAllClean)
        scored.points += ALL_CLEAN_POINTS;

    score_ += scored.points;
    return scored;
}

int ScoreKeeper::addEliminateTimes() {
    // The first pass only raises the count from -1 to 0; the second reaches 1 and earns the first
    // chain bonus.
    if (++nEliminateTimes_ >= 1) {
        score_ += CHAIN_POINTS;
        addTo(detail_.tbLianXu, 1, CHAIN_POINTS);
    }
    return nEliminateTimes_;
}

int ScoreKeeper::resetEliminateTimes() {
    return std::exchange(nEliminateTimes_, -1);
}

} // namespace quillomo
