#pragma once

#include "platform/scene/Task.h"

namespace quillomo {

class Node;
struct Services;

/// A purchase for money. Any of its callbacks may be left out.
struct Purchase {
    int productId = 0;
    /// Gives and reports what was paid for. It runs even when the screen has gone, so it must not use it.
    Callback grant;
    /// Runs after the grant, if the screen is still there.
    Callback onGranted;
    /// Runs after a refusal, if the screen is still there.
    Callback onFailed;
};

/// The outcome comes in a later frame. All that the grant changes is saved together.
void purchase(Services& services, const Node& screen, Purchase order);

} // namespace quillomo
