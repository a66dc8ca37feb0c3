#pragma once

#include "app/data/RewardList.h"

namespace quillomo {

struct Services;

/// Grants and spends all that the player can own: diamonds, coins, stamina, pets and bag items.
class Wallet {
public:
    explicit Wallet(Services& services) : services_(services) {}

    /// Applies the entries in order and checks nothing, so a balance may fall below zero.
    void setPropData(const RewardList& rewards);

    // With too little these two open the shortage dialog, take nothing and answer false.

    [[nodiscard]] bool consumeDiamond(int cost);
    [[nodiscard]] bool consumeCoin(int cost);

    /// Adds to the running total of coins and reports it to the task engines.
    void setMaxCoin(int delta);

private:
    void apply(const Reward& reward);

    Services& services_;
};

} // namespace quillomo
