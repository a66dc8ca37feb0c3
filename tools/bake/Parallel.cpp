/*
 * Shares out the indexes through one counter that the calling thread and its helpers draw from,
 * and holds exceptions back until all the work is done.
 */
#include "bake/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace quillomo {

void parallelFor(size_t count, const std::function<void(size_t)>& work) {
    std::vector<std::exception_ptr> faults(count);
    std::atomic<size_t> next = 0;
    const auto drain = [&] {
        for (size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                faults[index] = std::current_exception();
            }
        }
    };

    std::vector<std::jthread> workers;
    // Counts the caller, so 3 items on 8 cores start 2 threads. If the core count is unknown (0),
    // the caller works alone.
    while (workers.size() + 1 < std::min<size_t>(count, std::thread::hardware_concurrency()))
        workers.emplace_back(drain);
    drain();
    // Joins the threads, so no slot is still being written below.
    workers.clear();

    for (const std::exception_ptr& fault : faults) {
        if (fault)
            std::rethrow_exception(fault);
    }
}

} // namespace quillomo
