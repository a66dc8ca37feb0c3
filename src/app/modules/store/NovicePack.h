#pragma once

#include "platform/scene/Task.h"

namespace quillomo {

class Node;
struct NovicePackRow;
struct Services;

/// The one-time offer of a pet and some goods for money. It holds no state.
class NovicePack {
public:
    explicit NovicePack(Services& services) : services_(services) {}

    [[nodiscard]] bool isOwned() const;
    [[nodiscard]] int yuan() const;
    [[nodiscard]] const NovicePackRow& content() const;
    [[nodiscard]] int pet() const;

    void buy(const Node& screen, Callback onGranted) const;
    /// Brings back the pet, and none of the goods.
    void restore() const;

private:
    void grant() const;

    Services& services_;
};

} // namespace quillomo
