/*
 * Decodes a picture when it is wanted, uploads it to the renderer and then drops the pixels that
 * its file can give again. They come from `decode`, `supply` or `takeDecoded`; `uploadedTo` makes
 * an SDL texture of them, in straight or premultiplied colours, and notes where they are opaque.
 * `opaqueRoundPart` answers from that record until a paste discards it. `image_` and
 * `imagePremultiplied_` must change together, as the flag says which form the pixels are in.
 */
#include "platform/graphics/Texture.h"

#include "base/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace quillomo {
namespace {

constexpr int BLUR_RADIUS = 6;
constexpr int STRIP_ROWS = 64;

bool isWhollyOpaque(const Image& image) {
    return !image.isEmpty() && std::all_of(image.data(), image.data() + image.width() * image.height(),
                                           [](Color pixel) { return pixel.a == 255; });
}

// The size is a ceiling: only a picture that is larger one way or the other is shrunk.
std::optional<Image> loadAt(const std::string& path, Size size, bool onWorker) {
    std::optional<Image> image = onWorker ? Image::loadOnWorker(path) : Image::load(path);
    if (image && (image->width() > size.width || image->height() > size.height))
        image = image->shrunk(static_cast<int>(size.width), static_cast<int>(size.height));
    return image;
}

} // namespace

void Texture::showAt(float pixelsPerPoint) {
    // At most 1, so that a file is not enlarged: one with 2 pixels for a point is decoded at 0.75
    // of its size for a window of 1.5, and whole for one of 3.
    decodedShare_ = pixelsPerPoint > 0 ? std::min(1.F, pixelsPerPoint / pixelsPerPoint_) : 1;
}

Size Texture::decodedSize() const {
    if (decodedShare_ >= 1)
        return size_;
    // Whole pixels, and at least one, so that a thin picture does not vanish: 101 by 1 at a share
    // of 0.25 becomes 25 by 1.
    return {std::max(1.F, std::round(size_.width * decodedShare_)),
            std::max(1.F, std::round(size_.height * decodedShare_))};
}

// Pixels that arrive after the texture was decoded or uploaded some other way are dropped.
void Texture::supply(Image image) {
    if (!isDecoded())
        image_ = std::move(image);
}

void Texture::decode() {
    // Whatever pixels are there will do, in either form; a file that was found damaged is not read
    // again here.
    if (!image_.isEmpty() || damaged_)
        return;
    takeDecoded(loadAt(path_, decodedSize(), false));
}

void Texture::decodeStraight(bool whole) {
    const bool isShrunk = !path_.empty() && static_cast<float>(image_.width()) < size_.width;
    // Premultiplying rounds colours away where alpha is low, so it cannot be undone exactly: such
    // pixels are dropped and read anew. So are shrunk ones if all are asked for, as when 200
    // columns are held of a file 400 wide.
    if (imagePremultiplied_ || (whole && isShrunk)) {
        image_ = {};
        imagePremultiplied_ = false;
    }
    // This must come before `decode`, which would fill an empty image at the size for drawing.
    // Afterwards `decode` finds either pixels or damage, and does nothing.
    if (whole && image_.isEmpty() && !damaged_)
        takeDecoded(Image::load(path_));
    decode();
}

void Texture::takeDecoded(std::optional<Image> decoded, bool premultiplied) {
    // No image and an empty one both count as damage, which stops further decoding and uploads.
    image_ = std::move(decoded).value_or(Image());
    damaged_ = image_.isEmpty();
    imagePremultiplied_ = premultiplied && !damaged_;
    if (damaged_)
        logError("Cannot use the resource {}", path_);
}

std::function<std::optional<Image>()> Texture::decoding(bool premultiplied) const {
    // It captures copies and not the texture, so it can run on another thread whatever happens to
    // the texture meanwhile. The size is the one at the time of asking: a later `showAt` does not
    // reach it.
    return [path = path_, size = decodedSize(), premultiplied] {
        std::optional<Image> image = loadAt(path, size, true);
        if (image && premultiplied)
            image->premultiply();
        return image;
    };
}

bool Texture::forgetsPixelsOnceUploaded() const {
    // Without a path there is no file to read the pixels from again, so a texture made from an
    // image keeps them.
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
    // 150 rows go as strips of 64, 64 and 22.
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
    decodeStraight(true);
    return image_;
}

void Texture::paste(const Image& part, int x, int y) {
    ++pastes_;
    // An opaque part cannot make the texture opaque again, as only the part is looked at. The
    // record of opaque pixels and its answers describe the texture as it was uploaded, so both go.
    opaque_ = opaque_ && isWhollyOpaque(part);
    opaqueTexels_ = {};
    askedRegions_.clear();
    image_.paste(part, x, y);
    const SDL_Rect area{x, y, part.width(), part.height()};
    if (uploaded_)
        send(part, &area);
}

std::optional<Rect> Texture::opaqueRoundPart(const Rect& region) {
    if (opaque_)
        return region;
    if (opaqueTexels_.width() == 0 || size_.width <= 0 || size_.height <= 0)
        return std::nullopt;
    // In the uploaded pixels, rounded out, a pixel more each way for filtering, and kept inside, as the edge
    // pixels stand for those past them.
    const float across = static_cast<float>(opaqueTexels_.width()) / size_.width;
    const float down = static_cast<float>(opaqueTexels_.height()) / size_.height;
    // If a file 200 wide was uploaded 100 wide, a region from 41 to 80 covers 20.5 to 40 there,
    // and is widened to 19 and 41.
    const int left = std::max(0, static_cast<int>(std::floor(region.x * across)) - 1);
    const int top = std::max(0, static_cast<int>(std::floor(region.y * down)) - 1);
    const int right =
        std::min(opaqueTexels_.width(), static_cast<int>(std::ceil(region.maxX() * across)) + 1);
    const int bottom =
        std::min(opaqueTexels_.height(), static_cast<int>(std::ceil(region.maxY() * down)) + 1);
    // Regions are those of pictures in an atlas, and a few that grow or shrink; once too many were asked
    // about, they are asked about anew.
    constexpr std::size_t MOST_ASKED = 1024;
    // Sixteen bits a side: keys tell regions apart as long as each side lies between 0 and 65535.
    const auto key = static_cast<std::uint64_t>(left) | static_cast<std::uint64_t>(top) << 16U |
                     static_cast<std::uint64_t>(right) << 32U | static_cast<std::uint64_t>(bottom) << 48U;
    auto asked = askedRegions_.find(key);
    if (asked == askedRegions_.end()) {
        if (askedRegions_.size() == MOST_ASKED)
            askedRegions_.clear();
        asked = askedRegions_.emplace(key, opaquePart({left, top, right, bottom})).first;
    }
    // Sides left out lie a pixel in from the opaque ones, for filtering; the others stay the region's.
    if (asked->second == std::array{left, top, right, bottom})
        return region;
    const auto [partLeft, partTop, partRight, partBottom] = asked->second;
    // Four zeros are the answer when no opaque part was found.
    if (partLeft >= partRight)
        return std::nullopt;
    // At half the file's width, a part that starts at 23 where the region starts at 19 gives a
    // left side of 24 / 0.5 = 48 in the file's pixels.
    const float fromLeft = partLeft == left ? region.x : static_cast<float>(partLeft + 1) / across;
    const float fromTop = partTop == top ? region.y : static_cast<float>(partTop + 1) / down;
    const float toRight = partRight == right ? region.maxX() : static_cast<float>(partRight - 1) / across;
    const float toBottom = partBottom == bottom ? region.maxY() : static_cast<float>(partBottom - 1) / down;
    // A narrow part may have nothing left once a pixel is taken off its sides.
    if (fromLeft >= toRight || fromTop >= toBottom)
        return std::nullopt;
    return Rect(fromLeft, fromTop, toRight - fromLeft, toBottom - fromTop);
}

std::array<int, 4> Texture::opaquePart(const std::array<int, 4>& sides) const {
    const int left = sides[0];
    const int top = sides[1];
    const int right = sides[2];
    const int bottom = sides[3];
    const auto opaque = [this](const std::array<int, 4>& part) {
        return opaqueTexels_.holds(part[0], part[1], part[2] - part[0], part[3] - part[1]);
    };
    if (opaque(sides))
        return sides;
    // Bands of the same width along the sides that each way leaves out: a part that is opaque holds only
    // opaque parts, so the narrowest is found by halving.
    constexpr std::array<std::array<int, 4>, 9> WAYS{{{1, 0, 0, 0},
                                                      {0, 1, 0, 0},
                                                      {0, 0, 1, 0},
                                                      {0, 0, 0, 1},
                                                      {1, 1, 0, 0},
                                                      {0, 1, 1, 0},
                                                      {0, 0, 1, 1},
                                                      {1, 0, 0, 1},
                                                      {1, 1, 1, 1}}};
    std::array<int, 4> best{};
    long long bestArea = 0;
    for (const auto& way : WAYS) {
        const auto inset = [&](int band) {
            return std::array<int, 4>{left + way[0] * band, top + way[1] * band, right - way[2] * band,
                                      bottom - way[3] * band};
        };
        // The widest bands that leave a pixel.
        const int sideways = way[0] + way[2];
        const int upways = way[1] + way[3];
        // For a region of 10 by 6 with bands on all four sides, the smaller of 9 / 2 and 5 / 2 is
        // 2, which leaves 6 by 2.
        int enough = std::min(sideways > 0 ? (right - left - 1) / sideways : right - left,
                              upways > 0 ? (bottom - top - 1) / upways : bottom - top);
        // The widest bands leave the smallest part. If that is not opaque, no larger one around it
        // can be.
        if (enough <= 0 || !opaque(inset(enough)))
            continue;
        int clear = 0; // Too narrow a band.
        // `enough` stays a band that works and `clear` one that does not, at first the whole
        // region, refused above. Between 0 and 9 it tries 4, and then 2 or 6.
        while (enough - clear > 1) {
            const int band = (clear + enough) / 2;
            (opaque(inset(band)) ? enough : clear) = band;
        }
        const std::array<int, 4> part = inset(enough);
        const long long area = static_cast<long long>(part[2] - part[0]) * (part[3] - part[1]);
        // Of equal areas, the way listed first wins.
        if (area > bestArea) {
            bestArea = area;
            best = part;
        }
    }
    return best;
}

SpriteFrame Texture::filtered(const Rect& region, Filter filter) {
    for (const Variant& variant : variants_) {
        if (variant.region == region && variant.filter == filter)
            return variant.frame;
    }
    // Regions are measured in the file's pixels, so this needs all of them, in straight colours,
    // even if a smaller decoding was uploaded.
    decodeStraight(true);
    const Image part = image_.cropped(region);
    forgetPixelsOnceUploaded();
    auto texture =
        std::make_shared<Texture>(filter == Filter::Grey ? part.greyed() : part.blurred(BLUR_RADIUS));
    variants_.push_back({region, filter, {texture, Rect(texture->size())}});
    return variants_.back().frame;
}

const std::shared_ptr<SDL_Texture>& Texture::uploadedTo(const std::shared_ptr<SDL_Renderer>& backend,
                                                        bool premultiplied) {
    // For the same backend the first upload stands, whichever form is asked for now. Being asked
    // for here is also what ends the wait of a texture uploaded ahead.
    if (uploaded_ && backend_ == backend.get()) {
        uploadedAhead_ = false;
        return uploaded_;
    }

    backend_ = backend.get();
    premultiplied_ = premultiplied;
    uploaded_.reset();
    uploadedAhead_ = false;
    // Straight colours cannot be had from premultiplied pixels, while a premultiplied upload can
    // start from either form.
    if (!premultiplied_)
        decodeStraight(false);
    else
        decode();
    // SDL's software backend lends the pixels of a streaming texture, which the renderer reads to draw some
    // shapes itself, without a copy of its own.
    SDL_RendererInfo info{};
    const bool software =
        SDL_GetRendererInfo(backend.get(), &info) == 0 && std::string_view(info.name) == "software";
    // If SDL makes no texture, the pixels stay and the next call tries again.
    SDL_Texture* texture =
        damaged_ ? nullptr
                 : SDL_CreateTexture(backend.get(), SDL_PIXELFORMAT_RGBA32,
                                     software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                     image_.width(), image_.height());
    if (texture) {
        // The deleter holds the renderer, which must outlive its textures.
        uploaded_.reset(texture, [backend](SDL_Texture* old) { SDL_DestroyTexture(old); });
        if (premultiplied_ && !imagePremultiplied_ && forgetsPixelsOnceUploaded()) {
            image_.premultiply(); // They are forgotten at once, so they need no copy.
            imagePremultiplied_ = true;
        }
        // This must be read before the pixels are forgotten below. Premultiplying leaves alpha
        // alone, so either form gives the same answer.
        opaque_ = isWhollyOpaque(image_);
        opaqueTexels_ = opaque_ || pastes_ > 0 ? OpaqueTexels() : OpaqueTexels(image_);
        askedRegions_.clear();
        // Pixels already in the backend's form go over in one call; straight ones that it wants
        // premultiplied go through `send`, which leaves `image_` as it is.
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
    // Set from the result, as `uploadedTo` itself clears the mark.
    uploadedAhead_ = uploadedTo(backend, premultiplied) != nullptr;
}

} // namespace quillomo
