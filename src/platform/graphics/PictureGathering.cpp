#include "platform/graphics/PictureGathering.h"

#include "base/Log.h"
#include "platform/graphics/Texture.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <system_error>
#include <thread>
#include <utility>

namespace quillomo {
namespace {

/// Each decoding holds a whole picture and more, so only a few run at once.
constexpr int DECODING_AT_ONCE = 3;

bool hasEnded(const std::future<void>& thread) {
    return thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// Threads that were started ahead, and the work handed to them.
struct ThreadsAhead {
    std::mutex mutex;
    std::condition_variable handed;
    std::deque<std::packaged_task<void()>> work;
    int waiting = 0;
};

ThreadsAhead& threadsAhead() {
    // Never destroyed: a thread that nothing was handed to still waits on it as the process ends.
    static auto* const shared = new ThreadsAhead;
    return *shared;
}

} // namespace

void PictureGathering::startThreadsAhead() {
    ThreadsAhead& ahead = threadsAhead();
    const std::scoped_lock lock(ahead.mutex);
    try {
        for (; ahead.waiting < DECODING_AT_ONCE; ++ahead.waiting) {
            std::thread([&ahead] {
                std::packaged_task<void()> task;
                {
                    std::unique_lock waiting(ahead.mutex);
                    ahead.handed.wait(waiting, [&ahead] { return !ahead.work.empty(); });
                    task = std::move(ahead.work.front());
                    ahead.work.pop_front();
                }
                task();
            }).detach();
        }
    } catch (const std::system_error&) {
        // Threads are then started as pictures come, as without these.
    }
}

std::future<void> PictureGathering::startDecoding(const std::shared_ptr<Inbox>& inbox) {
    ThreadsAhead& ahead = threadsAhead();
    {
        const std::scoped_lock lock(ahead.mutex);
        if (ahead.waiting > 0) {
            --ahead.waiting;
            std::packaged_task<void()> task([inbox] { decodeAll(inbox); });
            std::future<void> done = task.get_future();
            ahead.work.push_back(std::move(task));
            ahead.handed.notify_one();
            return done;
        }
    }
    return std::async(std::launch::async, decodeAll, inbox);
}

PictureGathering::~PictureGathering() {
    clear();
}

void PictureGathering::add(Texture& texture, bool premultiplied) {
    if (std::ranges::any_of(waiting_, [&texture](const Waiting& one) { return one.texture == &texture; }))
        return;
    std::erase_if(threads_, hasEnded);
    threads_.reserve(threads_.size() + 1);
    Job job{&texture, texture.decoding(premultiplied)};
    const std::scoped_lock lock(inbox_->mutex);
    inbox_->jobs.push_back(std::move(job));
    // Awaited only once nothing can fail any more.
    waiting_.push_back({&texture, premultiplied});
    if (inbox_->threads < DECODING_AT_ONCE) {
        try {
            threads_.push_back(startDecoding(inbox_));
            ++inbox_->threads;
        } catch (const std::system_error& failure) {
            // The threads that are decoding take it in turn; without any, it is decoded once drawn.
            logWarning("A picture cannot be decoded on a thread of its own: {}", failure.what());
            if (inbox_->threads == 0) {
                inbox_->jobs.pop_back();
                waiting_.pop_back();
            }
        }
    }
}

void PictureGathering::decodeAll(const std::shared_ptr<Inbox>& inbox) {
    for (;;) {
        Job job;
        {
            const std::scoped_lock lock(inbox->mutex);
            if (inbox->jobs.empty()) {
                --inbox->threads;
                return;
            }
            job = std::move(inbox->jobs.front());
            inbox->jobs.pop_front();
        }
        std::optional<Image> image;
        try {
            image = job.decode();
        } catch (const std::exception&) {
            // Its texture counts it as damaged.
        }
        const std::scoped_lock lock(inbox->mutex);
        inbox->decoded.push_back({job.texture, std::move(image)});
        inbox->filled.notify_one();
    }
}

void PictureGathering::clear() {
    {
        const std::scoped_lock lock(inbox_->mutex);
        inbox_->jobs.clear();
    }
    // For the picture that each thread is decoding.
    for (const std::future<void>& thread : threads_)
        thread.wait();
    threads_.clear();
    waiting_.clear();
    inbox_->decoded.clear();
}

void PictureGathering::awaitAll(const std::function<void(Texture&)>& arrived) {
    while (!waiting_.empty()) {
        std::vector<Decoded> decoded;
        {
            std::unique_lock lock(inbox_->mutex);
            inbox_->filled.wait(lock, [this] { return !inbox_->decoded.empty(); });
            decoded.swap(inbox_->decoded);
        }
        for (Decoded& one : decoded) {
            const auto found = std::ranges::find(waiting_, one.texture, &Waiting::texture);
            found->texture->takeDecoded(std::move(one.image), found->premultiplied);
            waiting_.erase(found);
            arrived(*one.texture);
        }
    }
}

} // namespace quillomo
