#pragma once

#include "app/rules/Dice.h"
#include "base/RandomGenerator.h"
#include "platform/Geometry.h"

#include <cstdint>
#include <string>

namespace quillomo {

class AppHarness;
class GameScene;
class Node;

enum class ChaosEnd { Won, Lost, OutOfRounds, Fault };

struct ChaosReport {
    ChaosEnd end = ChaosEnd::OutOfRounds;
    int rounds = 0;
    /// What `PlayWatch` found, with the state of play at that time.
    std::string fault;
};

/// Plays the running level through touches, at random and with no regard for timing: it steers and drops,
/// taps items, pauses, loses the focus and answers whatever dialog opens. It never leaves the level.
class ChaosPlayer {
public:
    ChaosPlayer(AppHarness& app, GameScene& scene, std::uint32_t seed);

    /// Plays, under a `PlayWatch`, until the level has ended or so many groups have come.
    [[nodiscard]] ChaosReport play(int maxRounds);

private:
    void act();
    void actOnField();
    void answer(const Node& window);
    [[nodiscard]] bool chance(int percent);
    [[nodiscard]] Vec2 drawFieldPoint();
    [[nodiscard]] std::string describePlay() const;

    AppHarness& app_;
    GameScene& scene_;
    SeededGenerator generator_;
    GeneratorDice dice_{generator_};
};

} // namespace quillomo
