#pragma once

#include <utility>

namespace quillomo {

/// Logs the exception being handled, with the stack of the call that threw it.
void logCurrentException();

/// Runs a handler. An exception that escapes it is logged, and only that handler is abandoned.
template <typename Handler>
void runGuarded(Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        logCurrentException();
    }
}

} // namespace quillomo
