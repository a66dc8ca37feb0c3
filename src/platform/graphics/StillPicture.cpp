#include "platform/graphics/StillPicture.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace quillomo {
namespace {

/// How many rows of the output are read back at a time, so that no second picture of the window is held
/// meanwhile.
constexpr int READ_BACK_ROWS = 128;

} // namespace

bool StillPicture::makeTexture(const std::shared_ptr<SDL_Renderer>& backend, Size output, int access) {
    int made = -1;
    if (std::exchange(borrowed_, false)) // It is another picture's, which must not be drawn into.
        texture_.reset();
    if (texture_ && backend_ == backend.get() && output_ == output &&
        SDL_QueryTexture(texture_.get(), nullptr, &made, nullptr, nullptr) == 0 && made == access)
        return true;
    texture_.reset();
    blitted_.reset();
    // In the output's own format, so that shapes blend into it exactly as into the output.
    SDL_Window* const window = SDL_RenderGetWindow(backend.get());
    const Uint32 format = window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
    SDL_Texture* const texture = SDL_CreateTexture(
        backend.get(), format == SDL_PIXELFORMAT_UNKNOWN ? Uint32{SDL_PIXELFORMAT_RGBA32} : format, access,
        static_cast<int>(output.width), static_cast<int>(output.height));
    if (!texture)
        return false;
    // The deleter holds the renderer, which must outlive its textures.
    texture_.reset(texture, [backend](SDL_Texture* old) { SDL_DestroyTexture(old); });
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    backend_ = backend.get();
    output_ = output;
    return true;
}

bool StillPicture::readBack(const std::shared_ptr<SDL_Renderer>& backend, Size output,
                            const PixelArea& area) {
    Uint32 format = 0;
    if (!makeTexture(backend, output, SDL_TEXTUREACCESS_STATIC) ||
        SDL_QueryTexture(texture_.get(), &format, nullptr, nullptr, nullptr) != 0)
        return false;
    const int pitch = area.w * SDL_BYTESPERPIXEL(format);
    std::vector<unsigned char> pixels(static_cast<std::size_t>(pitch) * READ_BACK_ROWS);
    for (int top = area.y; top < area.y + area.h; top += READ_BACK_ROWS) {
        const SDL_Rect strip{area.x, top, area.w, std::min(READ_BACK_ROWS, area.y + area.h - top)};
        if (SDL_RenderReadPixels(backend.get(), &strip, format, pixels.data(), pitch) != 0 ||
            SDL_UpdateTexture(texture_.get(), &strip, pixels.data(), pitch) != 0)
            return false;
    }
    return true;
}

void StillPicture::forget() {
    texture_.reset();
    blitted_.reset();
    borrowed_ = false;
    shapes_.clear();
    textures_.clear();
}

} // namespace quillomo
