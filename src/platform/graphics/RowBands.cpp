#include "platform/graphics/RowBands.h"

namespace quillomo {

RowBands::RowBands(unsigned threads) {
    for (unsigned worker = 1; worker < threads; ++worker)
        workers_.emplace_back([this] { work(); });
}

RowBands::~RowBands() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    workers_.clear();
}

void RowBands::run(int bands, const std::function<void(int band)>& job) {
    if (bands <= 1) {
        job(0);
        return;
    }
    {
        const std::scoped_lock lock(mutex_);
        job_ = &job;
        bands_ = bands;
        nextBand_ = 0;
        unfinished_ = bands;
        ++generation_;
    }
    wake_.notify_all();
    std::unique_lock lock(mutex_);
    while (nextBand_ < bands_) {
        const int band = nextBand_++;
        lock.unlock();
        job(band);
        lock.lock();
        --unfinished_;
    }
    done_.wait(lock, [this] { return unfinished_ == 0; });
    job_ = nullptr;
}

void RowBands::work() {
    std::uint64_t seen = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || (generation_ != seen && job_ != nullptr); });
        if (stopping_)
            return;
        seen = generation_;
        while (job_ != nullptr && nextBand_ < bands_) {
            const int band = nextBand_++;
            const std::function<void(int)>& job = *job_;
            lock.unlock();
            job(band);
            lock.lock();
            if (--unfinished_ == 0)
                done_.notify_all();
        }
    }
}

} // namespace quillomo
