/*
 * Decides how one play of a level stands and turns that into notices for the play scene and one
 * final result. Score, limit and targets sit in their own members; removals, arrivals and clock
 * ticks come in here and lead to `GameWinOrOver` or `gamePass`. A win is latched first and told
 * later, once the pictures of the removed targets have arrived. A loss is latched too, until
 * `Resurrection` lifts it. The game state is shared by reference with code outside the class.
 */
#include "app/rules/level/LevelRules.h"

#include <utility>

namespace quillomo {
namespace {

constexpr int BOMB_LESSON_LEVEL = 2;
constexpr int COUNTDOWN_SECONDS = 10;

SectionRow rowOfLevel(const LevelTables& tables, int level) {
    if (level != EXTREME_LEVEL)
        return tables.section.at(level);
    SectionRow row;
    row.target_type = TargetKind::Extreme;
    row.targetScore = tables.ex_difficulty.at(0).score_demand;
    row.limit_type = LimitKind::None;
    return row;
}

// Both extras are offered, but the limit takes only that of its own kind: 20 steps with 5 extra
// steps and 15 extra seconds start at 25.
LimitCounter startLimit(const SectionRow& row, const PreLevelParams& params) {
    LimitCounter limit(row.limit_type, row.limit_argv);
    limit.setStep(params.addStep);
    limit.addTime(params.addTime);
    return limit;
}

} // namespace

// `limit_` and `targets_` are built from `row_`, and `row_` from the tables, so `row_` must stay
// declared ahead of those two.
LevelRules::LevelRules(const LevelTables& tables, const PreLevelParams& params, SharedGameState& state)
    : params_(params), row_(rowOfLevel(tables, params.level)), state_(state), score_(params.scoreFactor()),
      limit_(startLimit(row_, params)), targets_(row_.targets) {
    state_.setGameState(GameState::Paused);
}

int LevelRules::getStarNum() const {
    return starsOfScore(score_.now_score(), row_.pass_score);
}

LevelSnapshot LevelRules::getAllData() const {
    return {.score = score_.now_score(),
            .eliminate = targets_.toArrive(),
            .leftStep = limit_.kind() == LimitKind::Steps ? limit_.left() : 0,
            .time = limit_.kind() == LimitKind::Time ? limit_.left() : 0,
            .passScore = row_.targetScore};
}

bool LevelRules::isArrivalDue() const {
    return row_.target_type == TargetKind::Objects && !targets_.allArrived();
}

// The win is tested before the loss, so a used-up limit cannot undo a target that is met. In the
// extreme mode neither the score nor the limit can end the round here, since its row has another
// target kind and no limit.
RoundNotice LevelRules::GameWinOrOver() {
    if (state_.get() == GameState::Won)
        return RoundNotice::None;
    const bool scoreReached = row_.target_type == TargetKind::Score && score_.now_score() >= row_.targetScore;
    bGameWin_ = bGameWin_ || scoreReached || targets_.allRemoved();
    bGameOver_ = bGameOver_ || limit_.isUsedUp();

    if (bGameWin_)
        return gamePass();
    if (!bGameOver_)
        return RoundNotice::Normal;
    state_.setGameState(GameState::Over);
    return RoundNotice::Dead;
}

// Can run twice for one win: when the last target is removed, and again when its picture arrives.
// The first run sets the state but answers None; `winNoticed_` keeps Win from being told again.
RoundNotice LevelRules::gamePass() {
    state_.setGameState(GameState::Won);
    if (isArrivalDue())
        return RoundNotice::None;
    return std::exchange(winNoticed_, true) ? RoundNotice::None : RoundNotice::Win;
}

RoundNotice LevelRules::setEliminate(const ElementCounts& removed) {
    const bool metBefore = targets_.allRemoved();
    targets_.countRemoved(removed);
    // Decides only on the change from unmet to met, so later removals do not judge the round
    // again.
    return targets_.allRemoved() && !metBefore ? GameWinOrOver() : RoundNotice::None;
}

RoundNotice LevelRules::EliminateBallId(ElementId id) {
    if (!targets_.isTarget(id) || targets_.allArrived())
        return RoundNotice::None;
    // No pass reports a monster. This check sends no notice, since the monster has yet to arrive.
    if (isMonster(id))
        static_cast<void>(setEliminate({{id, 1}}));
    // Must follow the removal above. On a level of object targets, an arrival counted first would
    // let that discarded check use up the single Win notice.
    targets_.countArrival(id);
    return targets_.allArrived() ? gamePass() : RoundNotice::None;
}

std::optional<Cell> LevelRules::getAbilityPos() {
    const int pass = ++scoredPasses_;
    if (level() != BOMB_LESSON_LEVEL)
        return std::nullopt;
    if (pass == 1 || pass == 3)
        return Cell{6, 1};
    if (pass == 7)
        return Cell{6, 2};
    return std::nullopt;
}

ClockTick LevelRules::tickClock() {
    // The state is tested first, so frames outside play do not add to the running second.
    if (state_.get() != GameState::Playing || !limit_.countFrame())
        return {};
    return {.countdown = limit_.left() <= COUNTDOWN_SECONDS,
            .notice = limit_.isUsedUp() ? GameWinOrOver() : RoundNotice::None};
}

bool LevelRules::takeTip() {
    // The state comes first here too: asking while paused does not spend the one tip.
    return state_.get() == GameState::Playing && limit_.takeTip();
}

bool LevelRules::openReviveOffer() {
    if (ended_ || targets_.allRemoved() || state_.get() == GameState::Won)
        return false;
    // An offer that is already open answers false, and stays open until `Resurrection` closes it.
    return !std::exchange(isShowResurrection_, true);
}

void LevelRules::Resurrection() {
    limit_.extend();
    state_.setGameState(GameState::Playing);
    // Without this the latched loss would make the next round decision Dead, despite the extended
    // limit.
    bGameOver_ = false;
    isShowResurrection_ = false;
}

LevelResult LevelRules::scoredResult(LevelStatus status) const {
    return {.lv = level(),
            .status = status,
            .score = score_.now_score(),
            .addScore = params_.petAddScore + params_.addScore};
}

std::optional<LevelResult> LevelRules::gameWin() {
    if (std::exchange(ended_, true))
        return std::nullopt;
    LevelResult result = scoredResult(LevelStatus::Won);
    result.starCount = getStarNum();
    return result;
}

std::optional<LevelResult> LevelRules::gameOver(const LevelColors& colors, int boxCoins) {
    if (std::exchange(ended_, true))
        return std::nullopt;
    state_.setGameState(GameState::Over);
    // A numbered level that fails reports no score, only its number and the colours for a replay.
    if (!isExtreme())
        return LevelResult{.lv = level(), .status = LevelStatus::Failed, .tbLevelColor = colors};
    LevelResult result = scoredResult(LevelStatus::ExtremeOver);
    result.coin = boxCoins;
    result.scoreDetail = score_.detail();
    return result;
}

} // namespace quillomo
