#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace quillomo {

/// The pixels of a texture, red, green, blue and alpha a byte each, row by row: those that SDL holds, or a
/// copy of them.
struct TexturePixels {
    int width = 0;
    int height = 0;
    /// How many pixels one row is from the next.
    int stride = 0;
    const std::uint32_t* data = nullptr;
    std::vector<std::uint32_t> copy;
};

/// Copies of textures' pixels, read once and kept while they are drawn, within a budget of memory.
class TexturePixelCache {
public:
    /// Copies a texture's pixels once through the backend, which draws into the output again afterwards,
    /// and keeps them while it is drawn, telling apart the states of one that is pasted into; null if they
    /// cannot be read, or would take more memory than is kept for them.
    const TexturePixels* pixelsOf(SDL_Renderer* backend, const std::shared_ptr<SDL_Texture>& texture,
                                  std::uint64_t pastes);
    /// Whether `pixelsOf` would let go of pixels kept for another texture at its address, or for it before
    /// it was pasted into again.
    [[nodiscard]] bool replaces(const std::shared_ptr<SDL_Texture>& texture, std::uint64_t pastes) const {
        const auto found = textures_.find(texture.get());
        return found != textures_.end() &&
               (found->second.texture.lock() != texture || found->second.pastes != pastes ||
                found->second.pixels.data == nullptr);
    }
    /// Lets go of the pixels of textures not drawn for a while.
    void endFrame();
    void clear() {
        textures_.clear();
        keptBytes_ = 0;
    }

private:
    struct Kept {
        std::weak_ptr<SDL_Texture> texture;
        std::uint64_t pastes = 0;
        TexturePixels pixels;
        int framesUnused = 0;
    };
    std::unordered_map<const SDL_Texture*, Kept> textures_;
    std::size_t keptBytes_ = 0;
};

} // namespace quillomo
