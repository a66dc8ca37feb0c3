#pragma once

#include <string>

namespace quillomo {

enum class Player { Careful, Random, Chaos };

/// All that decides how a game goes.
struct GameSetup {
    int level = 1;
    int seed = 1;
    Player player = Player::Careful;
};

/// A stall is any game that goes wrong: it comes to no end, breaks a rule of `PlayWatch` or logs an error.
enum class GameEnd { Stall, Lost, Won };

struct GameOutcome {
    GameEnd end = GameEnd::Stall;
    int stars = 0;
    int score = 0;
    /// The groups that came.
    int rounds = 0;
    /// The steps or seconds that were left when the last group had come down.
    int limitLeft = 0;
};

struct GameReport {
    GameOutcome outcome;
    /// What went wrong in a stall.
    std::string fault;
};

/// Starts the game afresh, with every guide finished, and plays one level to its end through touches.
[[nodiscard]] GameReport playGame(const GameSetup& setup);

} // namespace quillomo
