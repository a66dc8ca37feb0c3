#pragma once

#include "platform/scene/Task.h"

#include <string>

namespace quillomo {

class Node;
struct Services;

/// The price of playing on after a level was about to be lost, and the taking of it.
class Revive {
public:
    static constexpr int DIAMOND_PRICE = 50;

    explicit Revive(Services& services) : services_(services) {}

    [[nodiscard]] bool costsMoney() const;
    /// What the button of a revive for money reads.
    [[nodiscard]] std::string moneyCaption() const;

    /// False, and nothing is taken, when there are too few.
    [[nodiscard]] bool payDiamonds() const;
    /// One of the two is called in a later frame, if the screen is still there.
    void payMoney(const Node& screen, Callback onPaid, Callback onRefused) const;

    /// Counts a paid revive for the daily tasks.
    void reportToTasks() const;

private:
    Services& services_;
};

} // namespace quillomo
