#pragma once

#include "platform/graphics/Image.h"

#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace quillomo {

class Texture;

/// The pictures that a frame met before they were decoded. They are decoded side by side, a few at once, from
/// the moment that they are met, and each is handed to its texture as soon as it is in.
class PictureGathering {
public:
    /// Starts decoding it, unless it is already gathered or enough others are being decoded.
    void add(Texture& texture, bool premultiplied);
    [[nodiscard]] bool isEmpty() const { return waiting_.empty(); }
    /// Forgets them all, once those that are being decoded are in.
    void clear();
    /// Waits for every one, and calls `arrived` with each as soon as its texture has its pixels.
    void awaitAll(const std::function<void(Texture&)>& arrived);

private:
    struct Waiting {
        Texture* texture;
        bool premultiplied;
        std::future<void> decoding;
    };
    struct Decoded {
        Texture* texture;
        std::optional<Image> image;
    };
    /// Where the decoding threads leave what they have read.
    struct Inbox {
        std::mutex mutex;
        std::condition_variable filled;
        std::vector<Decoded> decoded;
    };

    void startDecodings();

    std::vector<Waiting> waiting_;
    std::shared_ptr<Inbox> inbox_ = std::make_shared<Inbox>();
};

} // namespace quillomo
