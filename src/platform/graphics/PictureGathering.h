#pragma once

#include "platform/graphics/Image.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace quillomo {

class Texture;

/// The pictures that a frame met before they were decoded. They are decoded side by side, a few at once, from
/// the moment that they are met, and each is handed to its texture as soon as it is in. The decoding goes on
/// while this thread does other work.
class PictureGathering {
public:
    PictureGathering() = default;
    PictureGathering(const PictureGathering&) = delete;
    PictureGathering& operator=(const PictureGathering&) = delete;
    ~PictureGathering();

    /// Starts decoding it, or has it decoded once a thread is free, unless it is already gathered.
    void add(Texture& texture, bool premultiplied);
    [[nodiscard]] bool isEmpty() const { return waiting_.empty(); }
    /// Forgets them all, once those that are being decoded are in.
    void clear();
    /// Waits for every one, and calls `arrived` with each as soon as its texture has its pixels.
    void awaitAll(const std::function<void(Texture&)>& arrived);

    /// Starts as many threads as decode at once, unless they wait already, to decode the pictures of the next
    /// gatherings: a thread that is started while the OpenGL driver loads runs only once it is loaded, so the
    /// first frame's pictures would wait for that. One that is never needed waits while the process lasts.
    static void startThreadsAhead();

private:
    struct Waiting {
        Texture* texture;
        bool premultiplied;
    };
    struct Job {
        Texture* texture;
        std::function<std::optional<Image>()> decode;
    };
    struct Decoded {
        Texture* texture;
        std::optional<Image> image;
    };
    /// What the decoding threads share with this one: the pictures that no thread has taken yet, and those
    /// that they have read.
    struct Inbox {
        std::mutex mutex;
        std::condition_variable filled;
        std::deque<Job> jobs;
        std::vector<Decoded> decoded;
        int threads = 0;
    };

    /// Decodes until no picture is left to take.
    static void decodeAll(const std::shared_ptr<Inbox>& inbox);
    /// Has a thread started ahead, or else a new one, decode them. The future is ready once it is done.
    static std::future<void> startDecoding(const std::shared_ptr<Inbox>& inbox);

    std::vector<Waiting> waiting_;
    std::shared_ptr<Inbox> inbox_ = std::make_shared<Inbox>();
    std::vector<std::future<void>> threads_;
};

} // namespace quillomo
