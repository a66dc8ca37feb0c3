#pragma once

#include <utility>

namespace quillomo {

/// Calls a copy of a stored receiver, so that it may replace or withdraw itself meanwhile.
template <typename Receiver, typename... Arguments>
void callIfSet(Receiver receiver, Arguments&&... arguments) {
    if (receiver)
        receiver(std::forward<Arguments>(arguments)...);
}

} // namespace quillomo
