#pragma once

#include "app/data/StoreTables.h"
#include "platform/scene/Task.h"

#include <vector>

namespace quillomo {

class Node;
struct Services;

/// Takes the prices of the store, the top-up and the purchase confirmation, grants the goods and reports the
/// sales. It holds no state.
class Shop {
public:
    explicit Shop(Services& services) : services_(services) {}

    [[nodiscard]] bool canPay(int diamonds) const;
    /// Stamina is not sold while it is unlimited.
    [[nodiscard]] bool sellsNow(int item) const;
    /// Whether an item that is bought during play costs money instead of diamonds.
    [[nodiscard]] bool itemsCostMoney() const;
    /// Those of this platform.
    [[nodiscard]] const std::vector<DiamondPack>& diamondPacks() const;

    // For diamonds; ask `canPay` first.
    void buy(const Offer& offer) const;
    /// One piece of `product`, which `deliver` grants.
    void payDiamonds(int product, int price, const Callback& deliver) const;

    // For money. What is paid for is granted even when the screen has gone.
    /// One piece of `item`, which `deliver` grants.
    void payMoney(const Node& screen, int item, double yuan, Callback deliver, Callback onFailed) const;
    void buy(const Node& screen, const DiamondPack& pack, Callback onGranted) const;

private:
    Services& services_;
};

} // namespace quillomo
