#include "platform/graphics/ReducedLayer.h"

#include "platform/graphics/Blending.h"
#include "platform/graphics/Surface.h"

#include <SDL.h>

#include <cmath>

namespace quillomo {

SDL_Texture* ReducedLayer::target(SDL_Renderer* backend, Size output, int reduction) {
    // A column left clear between two strips keeps each from being filtered into the next as it is laid
    // over.
    const int stripWidth = static_cast<int>(std::ceil(output.width / static_cast<float>(reduction))) + 1;
    const int width = stripWidth * STRIPS - 1;
    const int height = static_cast<int>(std::ceil(output.height / static_cast<float>(reduction)));
    stripWidth_ = static_cast<float>(stripWidth);
    int oldWidth = 0;
    int oldHeight = 0;
    if (texture_)
        SDL_QueryTexture(texture_.get(), nullptr, nullptr, &oldWidth, &oldHeight);
    if (oldWidth != width || oldHeight != height) {
        texture_.reset(
            SDL_CreateTexture(backend, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height),
            SDL_DestroyTexture);
        if (texture_) {
            SDL_SetTextureBlendMode(texture_.get(), premultipliedBlend());
            SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
        }
    }
    return texture_.get();
}

void ReducedLayer::layOver(SDL_Renderer* backend, const Rect& drawn, int strip, int reduction) const {
    const SDL_Rect from = toSdl(drawn.roundedOut());
    const int left = from.x - strip * static_cast<int>(stripWidth_);
    const SDL_Rect to{left * reduction, from.y * reduction, from.w * reduction, from.h * reduction};
    SDL_RenderCopy(backend, texture_.get(), &from, &to);
}

} // namespace quillomo
