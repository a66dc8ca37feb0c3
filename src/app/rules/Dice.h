#pragma once

#include <vector>

namespace quillomo {

class RandomGenerator;

/// The range draws that the rules are given. The order and the number of draws are part of a game.
class Dice {
public:
    virtual ~Dice() = default;

    /// A whole number in from..to.
    [[nodiscard]] virtual int myRandomRange(int from, int to) = 0;

    /// `nCount` distinct whole numbers in from..to in the order drawn, or none if the range is too small.
    [[nodiscard]] std::vector<int> myRandomRangeN(int from, int to, int nCount);
};

/// The game's dice: they draw from the shared generator.
class GeneratorDice final : public Dice {
public:
    explicit GeneratorDice(RandomGenerator& generator) : generator_(generator) {}

    [[nodiscard]] int myRandomRange(int from, int to) override;

private:
    RandomGenerator& generator_;
};

} // namespace quillomo
