#pragma once

#include <functional>
#include <map>
#include <set>

namespace quillomo {

/// The steps of play that must wait for animations, in the order in which one poll runs them.
enum class Order {
    ShowGamePass,
    Want2Raise,
    WinBombExplosion,
    StarMove,
    RemoveChildProduceBombNode,
    PoundMacElim,
    FinishOnceElimAni,
    Want2EndProduceBomb,
};

/// Holds requested steps back until their conditions hold. The owner of a step defines its order.
class OrderQueue {
public:
    static constexpr double POLL_SECONDS = 0.1;

    struct Definition {
        std::function<bool()> funActivateCondition;
        /// Drops an order that is not active yet. Without it the order waits as long as it takes.
        std::function<bool()> funCancelCondition = nullptr;
        std::function<void()> funExecuteResult;
    };

    void define(Order order, Definition definition);

    /// However often an order is sent before it runs, it runs once.
    void sendOrder(Order order) { tbOrderList_.insert(order); }
    [[nodiscard]] bool isPending(Order order) const { return tbOrderList_.contains(order); }

    /// Tests all pending orders first, and then runs those that are active.
    void poll();

private:
    std::map<Order, Definition> bOrderConf_;
    std::set<Order> tbOrderList_;
};

} // namespace quillomo
