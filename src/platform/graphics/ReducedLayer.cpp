/*
 * Spreads a layer of reduced drawing over strips of one texture, then enlarges them onto the
 * output. A layer starts with `begin`, which empties the strips and turns the cover counted for
 * the layer before into a share for each strip. `add` then feeds both the sums that `nextStrip`
 * compares with that share and the bounds by which `layOver` copies only what was drawn.
 */
#include "platform/graphics/ReducedLayer.h"

#include "platform/graphics/Blending.h"
#include "platform/graphics/Surface.h"

#include <SDL.h>

#include <cmath>
#include <limits>

namespace quillomo {

SDL_Texture* ReducedLayer::begin(SDL_Renderer* backend, Size output, int reduction) {
    // A column left clear between two strips keeps each from being filtered into the next as it is laid
    // over.
    const int stripWidth = static_cast<int>(std::ceil(output.width / static_cast<float>(reduction))) + 1;
    // The last strip needs no clear column after it: an output 1920 wide, reduced by 2, gives
    // strips 961 apart in a texture 1921 wide.
    const int width = stripWidth * STRIPS - 1;
    const int height = static_cast<int>(std::ceil(output.height / static_cast<float>(reduction)));
    stripWidth_ = static_cast<float>(stripWidth);
    int oldWidth = 0;
    int oldHeight = 0;
    if (texture_)
        SDL_QueryTexture(texture_.get(), nullptr, nullptr, &oldWidth, &oldHeight);
    // Without a texture the old size stays 0 by 0, so one is also made at first and tried again
    // after a failure.
    if (oldWidth != width || oldHeight != height) {
        texture_.reset(
            SDL_CreateTexture(backend, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height),
            SDL_DestroyTexture);
        if (texture_) {
            SDL_SetTextureBlendMode(texture_.get(), premultipliedBlend());
            SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
        }
    }
    drawn_.fill(Rect());
    strip_ = 0;
    stripCover_ = 0;
    // The first layer of a busy spell has nothing to go by, and stays in one strip.
    stripShare_ = cover_ > 0 ? cover_ / STRIPS : std::numeric_limits<float>::infinity();
    // Reset only once the share has been taken from it.
    cover_ = 0;
    return texture_.get();
}

void ReducedLayer::add(const Rect& shown, float area) {
    Rect& drawn = drawn_.at(strip_);
    drawn = drawn.size().isEmpty() ? shown : drawn.united(shown);
    stripCover_ += area;
    cover_ += area;
}

std::optional<float> ReducedLayer::nextStrip() {
    // The last strip takes all that is left, even beyond its share.
    if (strip_ + 1 >= STRIPS || stripCover_ < stripShare_)
        return std::nullopt;
    ++strip_;
    stripCover_ = 0;
    return stripWidth_;
}

int ReducedLayer::layOver(SDL_Renderer* backend, int reduction) const {
    int drawCalls = 0;
    for (int strip = 0; strip < STRIPS; ++strip) {
        const Rect& drawn = drawn_.at(strip);
        if (drawn.size().isEmpty())
            continue;
        const SDL_Rect from = toSdl(drawn.roundedOut());
        // With strips 961 apart, x 1061 in the second is 100 here, and 200 in the output at a
        // reduction of 2.
        const int left = from.x - strip * static_cast<int>(stripWidth_);
        const SDL_Rect to{left * reduction, from.y * reduction, from.w * reduction, from.h * reduction};
        SDL_RenderCopy(backend, texture_.get(), &from, &to);
        ++drawCalls;
    }
    return drawCalls;
}

} // namespace quillomo
