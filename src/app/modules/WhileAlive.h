#pragma once

#include "platform/scene/Node.h"

#include <utility>

namespace quillomo {

/// Wraps a receiver so that it does nothing once the node that it belongs to is gone.
template <typename Receiver>
[[nodiscard]] auto whileAlive(const Node& owner, Receiver receiver) {
    return [lifetime = owner.lifetime(), receiver = std::move(receiver)](const auto&... arguments) {
        if (!lifetime.expired())
            receiver(arguments...);
    };
}

} // namespace quillomo
