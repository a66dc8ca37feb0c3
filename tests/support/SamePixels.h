#pragma once

#include <SDL.h>

#include <cstring>

namespace quillomo {

/// Whether two surfaces of one size and 32 bits a pixel hold the same pixels, bit for bit.
inline bool samePixels(const SDL_Surface& one, const SDL_Surface& two) {
    for (int row = 0; row < one.h; ++row) {
        if (std::memcmp(static_cast<const char*>(one.pixels) + row * one.pitch,
                        static_cast<const char*>(two.pixels) + row * two.pitch, 4 * one.w) != 0)
            return false;
    }
    return true;
}

} // namespace quillomo
