/*
 * Ranks moves by one number: what the landing earns, plus what it does for the targets, less the
 * work that is left, plus how tidy the field is. bestMoves() has worthOf() weigh each move on its
 * own copy of the field, so that one move does not affect the next. There resolveLanding() has to
 * run first, since workLeft() and tidinessOf() judge the field that it leaves behind.
 */
#include "support/Judgement.h"

#include "app/rules/elimination/Resolution.h"
#include "app/rules/field/DeadLine.h"
#include "app/rules/level/ScoreKeeper.h"

#include <algorithm>
#include <functional>
#include <map>

namespace quillomo {
namespace {

// Everything is weighed in the game's points.
constexpr double EARNED_BOMB = 400;
/// What points count for on a level that is not won by them.
constexpr double POINTS_BESIDE_TARGETS = 0.15;
constexpr double WANTED_BALL = 250;
constexpr double WANTED_OBSTACLE = 1200;
constexpr double WANTED_HIT_POINT = 250;
/// For each thing that lies on a wanted obstacle or monster, or beside a wanted bird.
constexpr double IN_THE_WAY = 130;
/// For two touching balls of one colour, which a later group can match.
constexpr double PAIR = 25;
constexpr double BALL_LEFT = 45;
/// For a column, times the square of what it has above the comfortable height.
constexpr double TOWERING = 30;
constexpr int COMFORTABLE_HEIGHT = 5;
constexpr double GAME_DECIDED = 1e6;

int countOf(const ElementCounts& counts, ElementId id) {
    const auto found = counts.find(id);
    return found == counts.end() ? 0 : found->second;
}

double pointsOf(const Resolution& resolution) {
    ScoreKeeper score(1);
    int bombs = 0;
    for (const ScoreEvent& pass : resolution.passes) {
        // A pass that eliminates nothing must not raise the count of eliminations that the score
        // keeper holds.
        if (pass.tbEliminate.empty())
            continue;
        score.addEliminateTimes();
        bombs += score.addScore(pass.tbScore).bomb ? 1 : 0;
    }
    return score.now_score() + bombs * EARNED_BOMB;
}

double progressOf(const Resolution& resolution, const ElementCounts& wanted) {
    double worth = 0;
    // An empty list of targets must not count as won, though the loop would find nothing missing.
    bool isWon = !wanted.empty();
    for (const auto& [id, left] : wanted) {
        const int taken = std::min(countOf(resolution.removed, id), left);
        worth += taken * (isBallColor(id) ? WANTED_BALL : WANTED_OBSTACLE);
        isWon = isWon && taken == left;
    }
    return isWon ? GAME_DECIDED : worth;
}

int countAbove(const Field& field, Cell cell) {
    int count = 0;
    for (cell = cell.raised(1); cell.nHeight <= DEADLINE; cell = cell.raised(1))
        count += field.isObjectExist(cell) ? 1 : 0;
    return count;
}

/// How much stands between the player and the targets that are still on the field.
double workLeft(const Field& field, const ElementCounts& wanted) {
    double work = 0;
    for (const auto& [cell, obstacle] : field.tbObstacle) {
        if (countOf(wanted, obstacle.nId) <= 0)
            continue;
        // For a stone with 3 hits to go under two objects this adds 130 * 2 / 2 + 1200 * 2 / 2 =
        // 1330.
        work += IN_THE_WAY * countAbove(field, cell) / 2 + WANTED_OBSTACLE * (obstacle.nState - 1) / 2;
        if (obstacle.nId == ElementId::Bird)
            work +=
                IN_THE_WAY * static_cast<double>(std::ranges::count_if(
                                 Neighbours(cell), [&](Cell beside) { return field.isObjectExist(beside); }));
    }
    for (const auto& [key, monster] : field.tbMonsterList) {
        if (countOf(wanted, monster.nType) > 0)
            work += WANTED_HIT_POINT * monster.nCurHP + IN_THE_WAY * countAbove(field, monster.tbPos);
    }
    return work;
}

double tidinessOf(const Field& field) {
    // Crossing the line costs twice what a win gives, so even a move that takes the last target
    // does not make up for it.
    if (lineDanger(field) == LineDanger::Over)
        return -2 * GAME_DECIDED;
    double worth = 0;
    for (const auto& [cell, color] : field.tbGroundBall) {
        // Odd columns sit half a cell lower, so to the right of (3, 5) lie (4, 4) and (4, 5), but
        // to the right of (4, 5) lie (5, 5) and (5, 6).
        const Cell lowerRight{cell.nColumn + 1, cell.nHeight - (isOdd(cell.nColumn) ? 1 : 0)};
        // Looking only up and to the right counts each pair once.
        for (const Cell beside : {cell.raised(1), lowerRight, lowerRight.raised(1)})
            worth += field.tbGroundBall.get(beside) == color ? PAIR : 0;
        worth -= BALL_LEFT;
    }
    for (int column = 1; column <= WIDTH; ++column) {
        // A column 8 high is 3 too high and costs 30 * 3 * 3 = 270.
        const int excess = std::max(field.getHeight_TopLimit(column, HEIGHT) - COMFORTABLE_HEIGHT, 0);
        worth -= TOWERING * excess * excess;
    }
    return worth;
}

double worthOf(const Move& move, Field field, const ElementCounts& wanted) {
    const Resolution resolution = resolveLanding(field, move.landing);
    return pointsOf(resolution) * (wanted.empty() ? 1 : POINTS_BESIDE_TARGETS) +
           progressOf(resolution, wanted) - workLeft(field, wanted) + tidinessOf(field);
}

} // namespace

std::vector<Move> bestMoves(const std::vector<Move>& moves, const Field& field, const ElementCounts& wanted,
                            std::size_t count) {
    // Holds pointers into the given moves, best first; moves of equal worth keep the order they
    // came in.
    std::multimap<double, const Move*, std::greater<>> ranking;
    for (const Move& move : moves)
        ranking.emplace(worthOf(move, field, wanted), &move);

    std::vector<Move> best;
    for (const auto& [worth, move] : ranking) {
        // The margin is half of what a win gives, so beside a winning move the ordinary ones are
        // left out, and beside an ordinary one those that lose. Fewer than count moves may come
        // back.
        if (best.size() < count && worth > ranking.begin()->first - GAME_DECIDED / 2)
            best.push_back(*move);
    }
    return best;
}

} // namespace quillomo
