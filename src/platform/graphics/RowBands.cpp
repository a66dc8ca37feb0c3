/*
 * Shares the numbered bands of a job between a pool of threads and the caller. `run` publishes the
 * job under the mutex, wakes the workers, takes bands itself and waits until the count of
 * unfinished ones is 0. Bands are claimed through one atomic number, so runs on the same object
 * must not overlap.
 */
#include "platform/graphics/RowBands.h"

#include <chrono>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quillomo {

namespace {

constexpr int RUN_SHIFT = 32;
constexpr std::uint64_t BAND_MASK = 0xFFFFFFFFU;
/// How long the calling thread waits for the last bands before it sleeps: they are mostly done sooner than
/// it would be woken.
constexpr std::chrono::microseconds AWAKE_FOR{200};

void pause() {
#if defined(__SSE2__)
    _mm_pause();
#else
    std::this_thread::yield();
#endif
}

} // namespace

RowBands::RowBands(unsigned threads) {
    // Counting starts at 1 for the calling thread: 4 threads make 3 workers, and 0 or 1 make none.
    for (unsigned worker = 1; worker < threads; ++worker)
        workers_.emplace_back([this] { work(); });
}

RowBands::~RowBands() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // Joins the workers while the mutex and the condition variable still exist; as members
    // declared later, they would be destroyed before the threads.
    workers_.clear();
}

void RowBands::run(int bands, const std::function<void(int band)>& job) {
    if (bands <= 1) {
        job(0);
        return;
    }
    std::uint32_t run = 0;
    {
        const std::scoped_lock lock(mutex_);
        job_ = &job;
        bands_ = bands;
        run = ++run_;
        // Stored before the release below, so a thread that sees the new run also sees its count.
        unfinished_.store(bands, std::memory_order_relaxed);
        next_.store(static_cast<std::uint64_t>(run) << RUN_SHIFT, std::memory_order_release);
    }
    wake_.notify_all();
    takeBands(run, bands, &job);
    const auto sleepAt = std::chrono::steady_clock::now() + AWAKE_FOR;
    // Acquiring here makes what the other threads wrote in their bands visible to the caller.
    for (int left = unfinished_.load(std::memory_order_acquire); left != 0;
         left = unfinished_.load(std::memory_order_acquire)) {
        if (std::chrono::steady_clock::now() < sleepAt) {
            for (int spin = 0; spin < 64; ++spin)
                pause();
        } else {
            unfinished_.wait(left, std::memory_order_acquire);
        }
    }
}

void RowBands::takeBands(std::uint32_t run, int bands, const std::function<void(int)>* job) {
    std::uint64_t next = next_.load(std::memory_order_acquire);
    for (;;) {
        if (next >> RUN_SHIFT != run || static_cast<int>(next & BAND_MASK) >= bands)
            return;
        // A failed exchange reloads `next`, so the run and the band are checked again before
        // another try.
        if (!next_.compare_exchange_weak(next, next + 1, std::memory_order_acq_rel,
                                         std::memory_order_acquire))
            continue;
        (*job)(static_cast<int>(next & BAND_MASK));
        if (unfinished_.fetch_sub(1, std::memory_order_acq_rel) == 1)
            unfinished_.notify_all();
        next = next_.load(std::memory_order_acquire);
    }
}

void RowBands::work() {
    std::uint32_t seen = 0;
    for (;;) {
        const std::function<void(int)>* job = nullptr;
        int bands = 0;
        {
            std::unique_lock lock(mutex_);
            // A run that began while this worker was busy still counts as unseen; of several
            // missed runs, it joins only the latest.
            wake_.wait(lock, [&] { return stopping_ || run_ != seen; });
            if (stopping_)
                return;
            seen = run_;
            job = job_;
            bands = bands_;
        }
        // A band is taken only while its run lasts, which it does until that band is done: the job is
        // there for each band taken, however late.
        takeBands(seen, bands, job);
    }
}

} // namespace quillomo
