#pragma once

#include "platform/scene/Task.h"

#include <mutex>
#include <vector>

namespace quillomo {

/// Carries replies to the logic thread, which takes them between two frames.
class Mailbox {
public:
    /// From any thread.
    void post(Callback reply);

    /// Runs the waiting replies in order. What they post in turn waits for the next call.
    void deliver();

private:
    std::mutex mutex_;
    std::vector<Callback> waiting_;
};

} // namespace quillomo
