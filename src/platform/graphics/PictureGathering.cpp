#include "platform/graphics/PictureGathering.h"

#include "platform/graphics/Texture.h"

#include <algorithm>
#include <utility>

namespace quillomo {
namespace {

/// Each decoding holds a whole picture and more, so only a few run at once.
constexpr std::ptrdiff_t DECODING_AT_ONCE = 3;

} // namespace

void PictureGathering::add(Texture& texture, bool premultiplied) {
    if (std::ranges::none_of(waiting_, [&texture](const Waiting& one) { return one.texture == &texture; })) {
        waiting_.push_back({&texture, premultiplied, {}});
        startDecodings();
    }
}

void PictureGathering::clear() {
    waiting_.clear();
    const std::scoped_lock lock(inbox_->mutex);
    inbox_->decoded.clear();
}

void PictureGathering::awaitAll(const std::function<void(Texture&)>& arrived) {
    while (!waiting_.empty()) {
        startDecodings();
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

void PictureGathering::startDecodings() {
    auto decoding = std::ranges::count_if(waiting_, [](const Waiting& one) { return one.decoding.valid(); });
    for (auto one = waiting_.begin(); one != waiting_.end() && decoding < DECODING_AT_ONCE; ++one) {
        if (one->decoding.valid())
            continue;
        one->decoding = std::async(std::launch::async, [inbox = inbox_, texture = one->texture,
                                                        decode = one->texture->decoding(one->premultiplied)] {
            std::optional<Image> image = decode();
            const std::scoped_lock lock(inbox->mutex);
            inbox->decoded.push_back({texture, std::move(image)});
            inbox->filled.notify_one();
        });
        ++decoding;
    }
}

} // namespace quillomo
