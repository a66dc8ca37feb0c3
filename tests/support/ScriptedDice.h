#pragma once

#include "app/rules/Dice.h"

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <stdexcept>

namespace quillomo {

/// Answers with the listed numbers in turn, and fails the test on a draw too many or out of range.
class ScriptedDice final : public Dice {
public:
    ScriptedDice(std::initializer_list<int> draws = {}) : draws_(draws) {}

    [[nodiscard]] int myRandomRange(int from, int to) override {
        if (draws_.empty())
            throw std::logic_error("a draw beyond the script");
        const int number = draws_.front();
        draws_.pop_front();
        EXPECT_TRUE(from <= number && number <= to) << number << " is outside " << from << ".." << to;
        return number;
    }

    [[nodiscard]] bool usedUp() const { return draws_.empty(); }

private:
    std::deque<int> draws_;
};

} // namespace quillomo
