/*
 * Checks that a level's goal can be reached and that any win earns a star. checkGoal first settles
 * that there is exactly one kind of goal, then checks the targets or the target score, and last
 * the stars. The target check compares each count with the most that is sure to appear, which is
 * added up from the field, the rows below it and the balls still to fall.
 */
#include "app/rules/level/ScoreEvent.h"
#include "levels/LevelChecks.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <span>

namespace quillomo {
namespace {

constexpr int HIGHEST_TARGET_SCORE = 99999;
constexpr std::size_t MOST_TARGETS = 4;
constexpr int HIGHEST_TARGET_COUNT = 999;
// Stands for a supply without a bound. As no int exceeds it, such a target always passes the
// comparison, and the number never reaches a message.
constexpr int ENDLESS = std::numeric_limits<int>::max();

/// A ball of any colour may turn out to be, or be dyed to, the colour wanted.
int countIn(std::span<const DrawnRow> rows, ElementId wanted) {
    int count = 0;
    for (const DrawnRow& row : rows) {
        // One cell can count more than once, as elementsIn lists each thing in it. Any two ball
        // colours match each other; all else must match exactly.
        for (const ElementId id : elementsIn(row))
            count += id == wanted || (isBallColor(id) && isBallColor(wanted)) ? 1 : 0;
    }
    return count;
}

/// Without random rows to follow, a raise that cannot be met in full uses up the last rows unseen.
std::span<const DrawnRow> rowsSureToRise(const LevelDraft& level) {
    // With raises of 3 rows and 8 rows under the floor, two raises use 6 and the last 2 cannot
    // fill a third. The loss is taken at its worst, 3 - 1 = 2, whatever the number of rows, and
    // the result does not go below zero.
    const int lost = level.refill.empty() ? std::max(level.row.num_up_line_value - 1, 0) : 0;
    const int sure = std::max(static_cast<int>(level.underFloor.size()) - lost, 0);
    return std::span(level.underFloor).first(static_cast<std::size_t>(sure));
}

int mostObtainable(const LevelDraft& level, ElementId id) {
    const bool isBall = isBallColor(id);
    // Some obstacles bring more of an element into play: a blue snail in the field makes ice
    // endless, and a poison mushroom does the same for balls.
    const bool isSpat = (id == ElementId::Ice && countIn(level.field, ElementId::BlueSnail) > 0) ||
                        (isBall && countIn(level.field, ElementId::PoisonMushroom) > 0);
    // Returning here keeps ENDLESS out of the sum below, where adding to it would overflow.
    if (isSpat || countIn(level.refill, id) > 0 || (isBall && level.row.limit_type == LimitKind::Time))
        return ENDLESS;
    // Under a limit that is not time, the balls to come are the product of both values: a limit of
    // 20 and a down_type of 3 give 60.
    const int falling = isBall ? level.row.limit_argv * level.row.down_type : 0;
    return countIn(level.field, id) + countIn(rowsSureToRise(level), id) + falling;
}

void checkTargets(const LevelDraft& level) {
    const LevelLine& line = level.lineOf("collect");
    const auto& targets = level.row.targets;
    line.require(!targets.empty() && targets.size() <= MOST_TARGETS, "a level has 1 to 4 targets");
    for (const LevelTarget& target : targets) {
        const ElementId id = toElementId(target.id);
        // The target itself is among those counted, so exactly one match is right.
        line.require(std::ranges::count(targets, target.id, &LevelTarget::id) == 1,
                     "a target is given twice");
        line.require(target.count <= HIGHEST_TARGET_COUNT, "a count has at most three digits");
        const int most = mostObtainable(level, id);
        line.require(target.count <= most,
                     fmt::format("only {} {} are sure to come into play", most, nameOf(id)));
    }
}

/// A monster scores nothing.
int leastWinningScore(const SectionRow& row) {
    // Starts from the target score and adds the least for each target, by the general or the
    // obstacle formula. Both kinds of goal thus go through the same sum.
    int score = row.targetScore;
    for (const LevelTarget& target : row.targets) {
        const ElementId id = toElementId(target.id);
        if (!isMonster(id))
            score +=
                target.count * getScoreForFormula(isBallColor(id) ? ScoreKind::General : ScoreKind::Obstacle);
    }
    return score;
}

void checkStars(const LevelDraft& level) {
    const LevelLine& line = level.lineOf("stars");
    const auto& stars = level.row.pass_score;
    // Equal scores fail too: 1000, 1000, 40000 is refused.
    line.require(stars[0] < stars[1] && stars[1] < stars[2], "the scores of the stars must rise");
    const int least = leastWinningScore(level.row);
    // The first star may sit exactly on the lowest winning score, but not above it.
    line.require(stars[0] <= least,
                 fmt::format("a win can score as little as {}, and must earn a star", least));
}

} // namespace

void checkGoal(const LevelDraft& level) {
    // The line itself is not used; the checks below look up only "collect", "score" and "stars",
    // so "limit" is looked up here.
    static_cast<void>(level.lineOf("limit"));
    // Comparing the two answers with != demands exactly one: both settings together fail, and so
    // do none.
    level.start.require(level.settings.contains("score") != level.settings.contains("collect"),
                        R"(a level has either "score" or "collect")");
    if (level.row.target_type == TargetKind::Objects)
        checkTargets(level);
    else
        level.lineOf("score").require(level.row.targetScore > 0 &&
                                          level.row.targetScore <= HIGHEST_TARGET_SCORE,
                                      "a target score runs from 1 to 99999");
    checkStars(level);
}

} // namespace quillomo
