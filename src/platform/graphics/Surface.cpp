/*
 * Carries pixels between images and SDL's surfaces, in 32-bit RGBA: one way by laying a surface
 * over an image's memory, the other by copying.
 */
#include "platform/graphics/Surface.h"

#include <SDL.h>

#include <cstring>

namespace quillomo {

SDL_Rect toSdl(const Rect& rect) {
    // The casts cut fractions off toward zero, so 2.7 becomes 2.
    return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
            static_cast<int>(rect.height)};
}

Surface surfaceOver(const Image& image) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.data()), image.width(),
                                               image.height(), 32, image.pitch(), SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

std::optional<Image> takeSurface(SDL_Surface* surface) {
    Surface source(surface, SDL_FreeSurface);
    if (source && source->format->format != SDL_PIXELFORMAT_RGBA32)
        source.reset(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!source)
        return std::nullopt;

    Image image(source->w, source->h);
    // Each row is found by the surface's own pitch, as SDL may pad the end of a row.
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(&image.at(0, y), static_cast<const char*>(source->pixels) + y * source->pitch,
                    image.pitch());
    return image;
}

} // namespace quillomo
