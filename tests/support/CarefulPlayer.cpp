/*
 * Finds a place for the falling group by trial: the turns and columns it can reach are resolved on
 * copies of the field and weighed in points of score. choosePlacement() makes the landings,
 * worthOfLanding() weighs one of them, and placeCarefully() feeds in the running level and hands
 * the result to the driver. The search itself leaves the level as it is.
 */
#include "support/CarefulPlayer.h"

#include "app/rules/elimination/Resolution.h"
#include "app/scenes/hud/GameStateLayer.h"
#include "app/scenes/play/GameScene.h"
#include "support/PlayDriver.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace quillomo {
namespace {

constexpr int TURNS = 6;

// The worth of things, in points of score.
constexpr int WANTED_BALL = 200;
constexpr int WANTED_OBJECT = 1500;
constexpr int MONSTER_HARM = 200;
constexpr int CHAIN = 500;
/// Of a ball that is left lying, for each row of its height.
constexpr int LEFT_LYING = -15;
constexpr int SAFE_HEIGHT = 7;
constexpr int ROW_TOO_HIGH = -1500;

int pointsOf(const PassScore& pass) {
    int points = pass.nSpecial * getScoreForFormula(ScoreKind::Special) +
                 pass.tbReward.nObs * getScoreForFormula(ScoreKind::Obstacle) +
                 pass.tbReward.nDiamond * getScoreForFormula(ScoreKind::Diamond);
    for (const auto& [color, count] : pass.tbNormalElimBall) {
        // The score of an ordinary ball depends on its place within its colour, so three balls add
        // the scores for places 1, 2 and 3.
        for (int place = 1; place <= count; ++place)
            points += getScoreForFormula(ScoreKind::General, place);
    }
    return points;
}

// Takes the field by value, since the landing is resolved on it and each try must start from the
// same field.
int worthOfLanding(Field field, const BallGrid& landed, const ElementCounts& wanted) {
    const Resolution outcome = resolveLanding(field, landed);
    int worth = outcome.monsterHarm * MONSTER_HARM + static_cast<int>(outcome.passes.size()) * CHAIN;
    for (const ScoreEvent& pass : outcome.passes)
        worth += pointsOf(pass.tbScore);
    // What goes beyond the wanted number earns nothing here: five balls removed with three wanted
    // give 3 * 200 = 600.
    for (const auto& [id, count] : outcome.removed) {
        if (wanted.contains(id))
            worth += std::min(count, wanted.at(id)) * (isBallColor(id) ? WANTED_BALL : WANTED_OBJECT);
    }
    // Only balls of the group that are still there after the elimination cost something: one at
    // height 4 costs 60.
    for (const auto& [cell, color] : landed) {
        if (field.contentAt(cell).ball == color)
            worth += cell.nHeight * LEFT_LYING;
    }
    // A column 9 high costs 2 * 1500 = 3000, one of up to 7 nothing.
    for (int column = 1; column <= WIDTH; ++column)
        worth += std::max(0, field.getHeight_GroundBall(column, true) - SAFE_HEIGHT) * ROW_TOO_HIGH;
    return worth;
}

} // namespace

Placement choosePlacement(const Field& field, const FallingGroup& group, const ElementCounts& wanted) {
    Placement best{.column = group.centre().nColumn};
    int bestWorth = std::numeric_limits<int>::min();
    std::vector<BallGrid> tried;
    FallingGroup turned = group;
    for (int turns = 0; turns < TURNS; ++turns) {
        for (int column = 1; column <= WIDTH; ++column) {
            FallingGroup moved = turned;
            const int shift = column - turned.centre().nColumn;
            if (shift != 0 && !moved.moveHresult(shift, field))
                continue;
            const BallGrid landed = moved.landingBalls();
            // Different turns can bring the same colours to the same cells, which need not be
            // weighed twice.
            if (std::ranges::find(tried, landed) != tried.end())
                continue;
            tried.push_back(landed);
            // Among equals the first one found stays, which is the one with the fewest turns.
            if (const int worth = worthOfLanding(field, landed, wanted); worth > bestWorth) {
                bestWorth = worth;
                best = {.column = column, .turns = turns};
            }
        }
        // The turns add up on one group, so after one that fails no later one can be reached.
        if (!turned.fallBallAfterRotation(field))
            break;
    }
    return best;
}

void placeCarefully(PlayDriver& driver) {
    const PlayContext& play = driver.play();
    const Placement placement =
        choosePlacement(play.field, driver.group(), play.layerGameState.rules().targets().toRemove());
    driver.place(placement.column, placement.turns);
}

} // namespace quillomo
