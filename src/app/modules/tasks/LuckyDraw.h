#pragma once

#include "app/data/TaskTables.h"

#include <optional>
#include <vector>

namespace quillomo {

class Dice;
struct Services;

/// A cell of the ring, from 1. Each distinct weight is a class that is chosen by that weight, however many
/// cells carry it.
[[nodiscard]] int getRandomForWeight(const DrawRing& ring, Dice& dice);

/// How long the light rests on each cell as it goes round from cell 1. The last move lands on `pickedCell`.
[[nodiscard]] std::vector<double> planChase(int pickedCell, Dice& dice);

/// The lucky draw of one tier of activity points: each day one free draw, and then one for diamonds.
class LuckyDraw {
public:
    /// In diamonds.
    static constexpr int PRICE = 6;

    enum class Offer { TooFewPoints, Free, Paid, Used };

    LuckyDraw(Services& services, int tier);

    [[nodiscard]] int tier() const { return tier_; }
    [[nodiscard]] const DrawRing& getCutAllElement() const { return ring_; }
    [[nodiscard]] Offer offer() const;

    /// Takes the price, if one is due, and gives the picked cell. Nothing while no draw can be had.
    [[nodiscard]] std::optional<int> start();
    /// Ends the draw under way, if any; its prize is then owed.
    void finish();
    /// Pays what is owed, and gives it back to be shown.
    RewardList payOut();

private:
    Services& services_;
    int tier_;
    const DrawRing& ring_;
    std::optional<int> pickedCell_;
    RewardList owed_;
};

} // namespace quillomo
