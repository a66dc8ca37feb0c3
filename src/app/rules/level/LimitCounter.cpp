/*
 * Keeps one amount, steps or seconds according to its kind, and lets callers adjust both without
 * asking which it is. The same amount feeds the tip, the revive and the closing meteors.
 */
#include "app/rules/level/LimitCounter.h"

#include <algorithm>

namespace quillomo {
namespace {

constexpr int FRAMES_PER_SECOND = 60;
constexpr int REVIVE_STEPS = 5;
constexpr int REVIVE_SECONDS = 15;
constexpr int FEW_STEPS = 5;
constexpr int FEW_SECONDS = 30;
constexpr int SECONDS_PER_METEOR = 10;
constexpr int STEP_METEOR_POINTS = 2500;
constexpr int TIME_METEOR_POINTS = 2000;

} // namespace

// Adds to what is left rather than replacing it; a negative amount takes steps away.
void LimitCounter::setStep(int steps) {
    if (kind_ == LimitKind::Steps)
        left_ = std::max(left_ + steps, 0);
}

void LimitCounter::addTime(int seconds) {
    if (kind_ == LimitKind::Time)
        left_ = std::max(left_ + seconds, 0);
}

void LimitCounter::extend() {
    setStep(REVIVE_STEPS);
    addTime(REVIVE_SECONDS);
}

bool LimitCounter::countFrame() {
    if (kind_ != LimitKind::Time || ++frame_ < FRAMES_PER_SECOND)
        return false;
    frame_ = 0;
    addTime(-1);
    return true;
}

bool LimitCounter::takeTip() {
    if (tipShown_ || kind_ == LimitKind::None)
        return false;
    tipShown_ = left_ <= (kind_ == LimitKind::Steps ? FEW_STEPS : FEW_SECONDS);
    return tipShown_;
}

// A started ten seconds counts as a meteor: 25 seconds give 25 / 10 + 1 = 3, while 7 steps give 7.
int LimitCounter::meteors() const {
    return kind_ == LimitKind::Time ? left_ / SECONDS_PER_METEOR + 1 : left_;
}

int LimitCounter::meteorPoints() const {
    if (kind_ == LimitKind::None)
        return 0;
    return kind_ == LimitKind::Steps ? STEP_METEOR_POINTS : TIME_METEOR_POINTS;
}

int LimitCounter::convertOneMeteor() {
    setStep(-1);
    addTime(-SECONDS_PER_METEOR);
    return meteorPoints();
}

int LimitCounter::convertRest() {
    // The test for 0 matters for a time limit, where `meteors` would still answer 1. With 25
    // seconds left this pays 3 * 2000 = 6000.
    const int points = left_ > 0 ? meteors() * meteorPoints() : 0;
    left_ = 0;
    return points;
}

} // namespace quillomo
