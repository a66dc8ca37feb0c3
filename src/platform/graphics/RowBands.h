#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace quillomo {

/// Runs a job on bands of rows on up to so many threads, the calling one among them.
class RowBands {
public:
    explicit RowBands(unsigned threads);
    ~RowBands();
    RowBands(const RowBands&) = delete;
    RowBands& operator=(const RowBands&) = delete;

    /// How many threads share the bands, the calling one among them.
    [[nodiscard]] unsigned threads() const { return static_cast<unsigned>(workers_.size()) + 1; }
    /// Runs the job on bands of rows, numbered from 0, on the threads side by side, and returns once all are
    /// done.
    void run(int bands, const std::function<void(int band)>& job);

private:
    void work();
    /// Takes bands of the run of this number, one after another, until none is left.
    void takeBands(std::uint32_t run, int bands, const std::function<void(int)>* job);

    std::vector<std::jthread> workers_;
    std::mutex mutex_;
    std::condition_variable wake_;
    const std::function<void(int)>* job_ = nullptr;
    int bands_ = 0;
    std::uint32_t run_ = 0;
    bool stopping_ = false;
    /// The number of the run in the upper half and the next band to take in the lower one: a band is taken
    /// without a lock, and a thread late for a run takes nothing from the next.
    std::atomic<std::uint64_t> next_{0};
    std::atomic<int> unfinished_{0};
};

} // namespace quillomo
