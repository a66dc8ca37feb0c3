/*
 * Sends orders to an OrderQueue and polls it by hand, with callbacks that write to local
 * variables, to pin down in what sequence waiting orders run and when they lapse.
 */
#include "app/scenes/play/OrderQueue.h"

#include <gtest/gtest.h>

#include <string>

namespace quillomo {
namespace {

TEST(OrderQueue, APollTestsAllOrdersBeforeItRunsEachOnceInTheirFixedOrder) {
    OrderQueue orders;
    std::string ran;
    const auto untouched = [&] { return ran.empty(); };
    orders.define(Order::StarMove,
                  {.funActivateCondition = untouched, .funExecuteResult = [&] { ran += "b"; }});
    orders.define(Order::PoundMacElim,
                  {.funActivateCondition = [] { return true; }, .funExecuteResult = [&] { ran += "c"; }});
    orders.define(Order::Want2Raise, {.funActivateCondition = untouched, .funExecuteResult = [&] {
                                          ran += "a";
                                          orders.sendOrder(Order::PoundMacElim);
                                      }});
    for (const Order order : {Order::StarMove, Order::Want2Raise, Order::StarMove})
        orders.sendOrder(order);

    // Both conditions hold only while ran is empty, so b can follow a only if both were tested
    // before either ran. The order for c, sent during this poll, waits for the next.
    orders.poll();
    EXPECT_EQ(ran, "ab");
    orders.poll();
    EXPECT_EQ(ran, "abc");
}

TEST(OrderQueue, AnOrderWaitsUntilItIsActiveOrCancelled) {
    OrderQueue orders;
    bool active = false;
    bool cancelled = false;
    int runs = 0;
    orders.define(Order::StarMove, {[&] { return active; }, [&] { return cancelled; }, [&] { ++runs; }});

    orders.sendOrder(Order::StarMove);
    orders.poll();
    active = cancelled = true;
    // With both conditions true the order runs: activation wins over cancelling.
    orders.poll();
    EXPECT_EQ(runs, 1);

    active = false;
    orders.sendOrder(Order::StarMove);
    // Only cancelled holds now, so this poll discards the order and the later activation finds
    // nothing to run.
    orders.poll();
    active = true;
    orders.poll();
    EXPECT_EQ(runs, 1);
}

} // namespace
} // namespace quillomo
