/*
 * Gives out the pixels of SDL textures for reading: the memory that SDL lends for a streaming one,
 * or else a copy drawn into a temporary target and read back. Entries are found by the texture's
 * address, and checked by a weak pointer and the number of pastes. `endFrame` ages them, so it
 * belongs once at the end of a frame. `keptBytes_` counts copies alone, and whatever removes an
 * entry must take its copy off.
 */
#include "platform/graphics/TexturePixelCache.h"

#include <SDL.h>

namespace quillomo {
namespace {

/// Textures whose pixels are not drawn for this many frames are let go.
constexpr int FRAMES_KEPT = 30;
/// The most bytes of textures' pixels kept; shapes of a texture that would take more are left to SDL, once
/// those not drawn in this frame are let go.
constexpr std::size_t MOST_BYTES_KEPT = std::size_t{12} << 20U;

} // namespace

const TexturePixels* TexturePixelCache::pixelsOf(SDL_Renderer* backend,
                                                 const std::shared_ptr<SDL_Texture>& texture,
                                                 std::uint64_t pastes) {
    if (const auto found = textures_.find(texture.get()); found != textures_.end()) {
        Kept& kept = found->second;
        // A new texture may get the address of one that was destroyed, so the weak pointer must
        // still lead to this one. An entry left without pixels by a failed read is dropped and
        // tried again.
        if (kept.texture.lock() == texture && kept.pastes == pastes && kept.pixels.data != nullptr) {
            kept.framesUnused = 0;
            return &kept.pixels;
        }
        keptBytes_ -= 4 * kept.pixels.copy.size();
        textures_.erase(found);
    }
    Uint32 format = 0;
    int access = 0;
    int width = 0;
    int height = 0;
    if (SDL_QueryTexture(texture.get(), &format, &access, &width, &height) != 0 || width <= 0 || height <= 0)
        return nullptr;
    // SDL's software backend lends the pixels of a streaming texture as they are.
    void* lent = nullptr;
    int pitch = 0;
    if (access == SDL_TEXTUREACCESS_STREAMING && format == SDL_PIXELFORMAT_RGBA32 &&
        SDL_LockTexture(texture.get(), nullptr, &lent, &pitch) == 0) {
        SDL_UnlockTexture(texture.get());
        Kept& kept = textures_[texture.get()];
        kept.texture = texture;
        kept.pastes = pastes;
        // SDL gives the pitch in bytes, at 4 a pixel: 1024 makes a stride of 256. With no copy
        // made, the budget is untouched.
        kept.pixels = {.width = width,
                       .height = height,
                       .stride = pitch / 4,
                       .data = static_cast<const std::uint32_t*>(lent)};
        return &kept.pixels;
    }
    const std::size_t bytes =
        std::size_t{4} * static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // A texture of 1024 by 1024 takes 4 MiB, so three fit. Entries at 0 were asked for since the
    // last `endFrame` and stay, as their pixels may still be in use.
    if (keptBytes_ + bytes > MOST_BYTES_KEPT) {
        for (auto other = textures_.begin(); other != textures_.end();) {
            if (other->second.framesUnused > 0) {
                keptBytes_ -= 4 * other->second.pixels.copy.size();
                other = textures_.erase(other);
            } else {
                ++other;
            }
        }
        if (keptBytes_ + bytes > MOST_BYTES_KEPT)
            return nullptr;
    }
    Kept& kept = textures_[texture.get()];
    kept.texture = texture;
    kept.pastes = pastes;
    const std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> copy(
        SDL_CreateTexture(backend, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height),
        SDL_DestroyTexture);
    if (!copy)
        return nullptr;
    SDL_Texture* const output = SDL_GetRenderTarget(backend);
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    Uint8 red = 255;
    Uint8 green = 255;
    Uint8 blue = 255;
    Uint8 alpha = 255;
    // The texture's own blending and tints would alter what is read, so they are set aside for a
    // plain copy.
    SDL_GetTextureBlendMode(texture.get(), &blend);
    SDL_GetTextureColorMod(texture.get(), &red, &green, &blue);
    SDL_GetTextureAlphaMod(texture.get(), &alpha);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture.get(), 255, 255, 255);
    SDL_SetTextureAlphaMod(texture.get(), 255);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    const bool read =
        SDL_SetRenderTarget(backend, copy.get()) == 0 &&
        SDL_RenderCopy(backend, texture.get(), nullptr, nullptr) == 0 &&
        SDL_RenderReadPixels(backend, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), 4 * width) == 0;
    // The output and the texture's settings are put back before the result is looked at, so that a
    // failed read leaves them as they were too.
    SDL_SetRenderTarget(backend, output);
    SDL_SetTextureBlendMode(texture.get(), blend);
    SDL_SetTextureColorMod(texture.get(), red, green, blue);
    SDL_SetTextureAlphaMod(texture.get(), alpha);
    if (!read)
        return nullptr;
    kept.pixels = {.width = width, .height = height, .stride = width, .copy = std::move(pixels)};
    // Taken after the move, from the vector that now owns the pixels. The bytes are counted only
    // here, so a failed read costs nothing.
    kept.pixels.data = kept.pixels.copy.data();
    keptBytes_ += bytes;
    return &kept.pixels;
}

void TexturePixelCache::endFrame() {
    for (auto kept = textures_.begin(); kept != textures_.end();) {
        // The frame of the last use already counts as 1, so an entry goes at the end of the 30th
        // frame after it, when the count reaches 31.
        if (kept->second.texture.expired() || ++kept->second.framesUnused > FRAMES_KEPT) {
            keptBytes_ -= 4 * kept->second.pixels.copy.size();
            kept = textures_.erase(kept);
        } else {
            ++kept;
        }
    }
}

} // namespace quillomo
