#pragma once

#include "app/data/RewardList.h"

namespace quillomo {

class Dice;
struct LevelResult;
struct PropsFallRow;
struct Services;

/// What a finished game has paid.
struct Payout {
    int coins = 0;
    /// Only the first three-star win of a level gives any.
    int stamina = 0;
    /// The pets' share in the coins, as a fraction.
    double petCoinBonus = 0;
    /// Whether the double bonus is included in the coins.
    bool isDoubled = false;
};

/// Reports the win to the tasks, records the stars, opens the next level and grants the rewards.
[[nodiscard]] Payout settleWin(Services& services, const LevelResult& result);

/// Records the best score, reports the game to the tasks and grants the coins.
[[nodiscard]] Payout settleExtreme(Services& services, const LevelResult& result);

/// Draws a level's random drop. No screen gives one at present.
[[nodiscard]] RewardList randomDropProps(const PropsFallRow& row, Dice& dice);

} // namespace quillomo
