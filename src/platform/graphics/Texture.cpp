#include "platform/graphics/Texture.h"

#include "base/Log.h"

#include <SDL.h>

#include <algorithm>

namespace quillomo {
namespace {

constexpr int BLUR_RADIUS = 6;
constexpr int STRIP_ROWS = 64;

} // namespace

void Texture::supply(Image image) {
    if (!isDecoded())
        image_ = std::move(image);
}

void Texture::decode() {
    if (!image_.isEmpty() || damaged_)
        return;
    takeDecoded(Image::load(path_));
}

void Texture::decodeStraight() {
    if (imagePremultiplied_) {
        image_ = {};
        imagePremultiplied_ = false;
    }
    decode();
}

void Texture::takeDecoded(std::optional<Image> decoded, bool premultiplied) {
    image_ = std::move(decoded).value_or(Image());
    damaged_ = image_.isEmpty();
    imagePremultiplied_ = premultiplied && !damaged_;
    if (damaged_)
        logError("Cannot use the resource {}", path_);
}

std::function<std::optional<Image>()> Texture::decoding(bool premultiplied) const {
    return [path = path_, premultiplied] {
        std::optional<Image> image = Image::loadOnWorker(path);
        if (image && premultiplied)
            image->premultiply();
        return image;
    };
}

bool Texture::forgetsPixelsOnceUploaded() const {
    return !keepsPixels_ && !path_.empty();
}

void Texture::forgetPixelsOnceUploaded() {
    if (uploaded_ && forgetsPixelsOnceUploaded()) {
        image_ = {};
        imagePremultiplied_ = false;
    }
}

void Texture::send(const Image& pixels, const SDL_Rect* area) {
    if (!premultiplied_) {
        SDL_UpdateTexture(uploaded_.get(), area, pixels.data(), pixels.pitch());
        return;
    }
    // A strip at a time, so that a large picture is never held twice.
    const SDL_Rect whole = area ? *area : SDL_Rect{0, 0, pixels.width(), pixels.height()};
    for (int top = 0; top < pixels.height(); top += STRIP_ROWS) {
        const int rows = std::min(STRIP_ROWS, pixels.height() - top);
        Image strip = pixels.cropped(
            Rect(0, static_cast<float>(top), static_cast<float>(pixels.width()), static_cast<float>(rows)));
        strip.premultiply();
        const SDL_Rect part{whole.x, whole.y + top, whole.w, rows};
        SDL_UpdateTexture(uploaded_.get(), &part, strip.data(), strip.pitch());
    }
}

const Image& Texture::pixels() {
    keepsPixels_ = true;
    decodeStraight();
    return image_;
}

void Texture::paste(const Image& part, int x, int y) {
    image_.paste(part, x, y);
    const SDL_Rect area{x, y, part.width(), part.height()};
    if (uploaded_)
        send(part, &area);
}

SpriteFrame Texture::filtered(const Rect& region, Filter filter) {
    for (const Variant& variant : variants_) {
        if (variant.region == region && variant.filter == filter)
            return variant.frame;
    }
    decodeStraight();
    const Image part = image_.cropped(region);
    forgetPixelsOnceUploaded();
    auto texture =
        std::make_shared<Texture>(filter == Filter::Grey ? part.greyed() : part.blurred(BLUR_RADIUS));
    variants_.push_back({region, filter, {texture, Rect(texture->size())}});
    return variants_.back().frame;
}

const std::shared_ptr<SDL_Texture>& Texture::uploadedTo(const std::shared_ptr<SDL_Renderer>& backend,
                                                        bool premultiplied) {
    if (uploaded_ && backend_ == backend.get()) {
        uploadedAhead_ = false;
        return uploaded_;
    }

    backend_ = backend.get();
    premultiplied_ = premultiplied;
    uploaded_.reset();
    uploadedAhead_ = false;
    if (!premultiplied_)
        decodeStraight();
    else
        decode();
    SDL_Texture* texture = damaged_
                               ? nullptr
                               : SDL_CreateTexture(backend.get(), SDL_PIXELFORMAT_RGBA32,
                                                   SDL_TEXTUREACCESS_STATIC, image_.width(), image_.height());
    if (texture) {
        // The deleter holds the renderer, which must outlive its textures.
        uploaded_.reset(texture, [backend](SDL_Texture* old) { SDL_DestroyTexture(old); });
        if (premultiplied_ && !imagePremultiplied_ && forgetsPixelsOnceUploaded()) {
            image_.premultiply(); // They are forgotten at once, so they need no copy.
            imagePremultiplied_ = true;
        }
        if (imagePremultiplied_ || !premultiplied_)
            SDL_UpdateTexture(texture, nullptr, image_.data(), image_.pitch());
        else
            send(image_, nullptr);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        forgetPixelsOnceUploaded();
    }
    return uploaded_;
}

void Texture::uploadAhead(const std::shared_ptr<SDL_Renderer>& backend, bool premultiplied) {
    if (uploaded_ || !isDecoded())
        return;
    uploadedAhead_ = uploadedTo(backend, premultiplied) != nullptr;
}

} // namespace quillomo
