/*
 * Collects the pending orders whose conditions hold, takes them off the list and only then runs
 * them, in the order of the enum.
 */
#include "app/scenes/play/OrderQueue.h"

#include <utility>
#include <vector>

namespace quillomo {

void OrderQueue::define(Order order, Definition definition) {
    bOrderConf_[order] = std::move(definition);
}

void OrderQueue::poll() {
    std::vector<const Definition*> active;
    std::erase_if(tbOrderList_, [&](Order order) {
        const Definition& definition = bOrderConf_.at(order);
        if (definition.funActivateCondition()) {
            active.push_back(&definition);
            return true;
        }
        return definition.funCancelCondition && definition.funCancelCondition();
    });
    // The list is no longer being walked here, so a step may send orders, even its own, and they
    // wait for the next poll.
    for (const Definition* definition : active)
        definition->funExecuteResult();
}

} // namespace quillomo
