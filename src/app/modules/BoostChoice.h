#pragma once

#include "app/rules/level/PreLevelParams.h"

#include <vector>

namespace quillomo {

struct Services;

/// The boosts that a level offers, and those that the player has ticked. Coins are paid at the tick, past the
/// wallet; a boost from the bag is taken only when the level starts.
class BoostChoice {
public:
    enum class Kind { Steps, Time, Score, Bombs };
    enum class Payment { None, Bag, Coins };

    struct Boost {
        Kind kind = Kind::Steps;
        int id = 0;
        int price = 0;
        int unlock_section = 0;
        bool isLocked = false;
        /// How it was paid for when it was ticked.
        Payment payment = Payment::None;
    };

    /// In boot mode, while the tutorial shows the boosts, they cost no coins.
    BoostChoice(Services& services, int level, bool bootMode);

    [[nodiscard]] const std::vector<Boost>& propList() const { return propList_; }

    /// False when the coins do not suffice.
    [[nodiscard]] bool tick(std::size_t index);
    void untick(std::size_t index);
    void untickAll();

    /// Uses up the ticked boosts, and answers with what they do.
    [[nodiscard]] PreLevelParams getTickProp();

private:
    Services& services_;
    std::vector<Boost> propList_;
};

} // namespace quillomo
