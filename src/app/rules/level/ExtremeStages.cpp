/*
 * Moves an extreme game through its table of stages, pays out the boxes between them and runs the
 * super-bomb gauge. The stage number counts from 1 and stops at the last row. The gauge uses one
 * counter for both directions: it climbs while charging and falls while super bombs drop, until
 * reset() clears it.
 */
#include "app/rules/level/ExtremeStages.h"

#include <algorithm>
#include <cstddef>

namespace quillomo {
namespace {

constexpr int ROUNDS_TO_FILL = 15;
constexpr int SUPER_BOMB_ROUNDS = 5;

} // namespace

const ExtremeStageRow& ExtremeStages::row(int stage) const {
    // Stage 0 also reads the first row, so in stage 1 changedSpeed() compares that row with itself
    // and answers false.
    return tables_.ex_difficulty.at(static_cast<std::size_t>(std::max(stage, 1) - 1));
}

int ExtremeStages::threshold() const {
    return row(stage_).score_demand;
}

bool ExtremeStages::changedSpeed() const {
    return row(stage_).drop_speed != row(stage_ - 1).drop_speed;
}

bool ExtremeStages::SuperModeUpdata() {
    const int last = static_cast<int>(tables_.ex_difficulty.size());
    // With 10 rows, going from stage 8 to 9 answers true and from 9 to 10 false; further calls
    // stay at 10.
    stage_ = std::min(stage_ + 1, last);
    return stage_ < last;
}

int ExtremeStages::collectBox() {
    const int last = static_cast<int>(tables_.chest_fall.size());
    // A box belongs to the stage just finished, so stage 3 pays the second entry; once the stage
    // number reaches the table's size, the last entry is paid.
    const int box = stage_ >= last ? last : std::max(stage_ - 1, 1);
    const int coins = tables_.chest_fall.at(static_cast<std::size_t>(box - 1));
    superGold_ += coins;
    return coins;
}

SuperBombGauge::Change SuperBombGauge::addSuperBoomCount(bool removedAnything) {
    // When full, the counter falls with every round, whether or not the round removed anything.
    if (bSuperRewared_) {
        --nSuperCount_;
        return Change::Spent;
    }
    if (!removedAnything)
        return Change::None;
    bSuperRewared_ = ++nSuperCount_ >= ROUNDS_TO_FILL;
    return bSuperRewared_ ? Change::Filled : Change::Charged;
}

int SuperBombGauge::percent() const {
    if (!bSuperRewared_)
        return nSuperCount_ * 100 / ROUNDS_TO_FILL;
    // A round in which an item is used drops no super bomb, so the mode can last more than five.
    const int roundsLeft = std::max(nSuperCount_ - (ROUNDS_TO_FILL - SUPER_BOMB_ROUNDS), 0);
    return roundsLeft * 100 / SUPER_BOMB_ROUNDS;
}

} // namespace quillomo
