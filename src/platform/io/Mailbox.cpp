/*
 * Queues callbacks from other threads and runs them in the thread that calls deliver.
 */
#include "platform/io/Mailbox.h"

#include "platform/scene/ErrorHook.h"

#include <utility>

namespace quillomo {

void Mailbox::post(Callback reply) {
    const std::scoped_lock lock(mutex_);
    waiting_.push_back(std::move(reply));
}

void Mailbox::deliver() {
    std::vector<Callback> due;
    {
        const std::scoped_lock lock(mutex_);
        // Taken out in one swap so that the mutex is free while replies run; a reply that posts
        // would otherwise lock it a second time.
        due.swap(waiting_);
    }
    for (const Callback& reply : due)
        runGuarded(reply);
}

} // namespace quillomo
