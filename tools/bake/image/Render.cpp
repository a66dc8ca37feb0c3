/*
 * Rasterises an SVG drawing through librsvg and cairo into an Image with straight alpha. `render`
 * loads the text, paints it onto a cairo surface of the drawing's own size, converts each pixel
 * with `straighten` and lets the image bleed its colours last. A failure to load or draw ends in
 * `fail`, which turns the library's error into an exception.
 */
#include "bake/image/Render.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <memory>

namespace quillomo {
namespace {

// The message is copied first, because g_error_free releases the text along with the error.
[[noreturn]] void fail(const Drawing& drawing, GError* error) {
    const std::string message = error->message;
    g_error_free(error);
    throw SourceError(drawing.origin, message);
}

// Cairo stores colours already multiplied by alpha, so each is divided by it again; adding half of
// alpha rounds to the nearest value. With alpha 128, a stored 64 becomes (64 * 255 + 64) / 128 =
// 128. Alpha 0 returns early, as it would divide by zero.
Pixel straighten(uint32_t premultiplied) {
    const uint32_t alpha = premultiplied >> 24;
    if (alpha == 0)
        return {};
    const auto channel = [&](int shift) {
        return static_cast<uint8_t>(
            std::min(255U, ((premultiplied >> shift & 255) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

} // namespace

Image render(const Drawing& drawing) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(drawing.svg.data()), drawing.svg.size(),
                                  &error),
        g_object_unref);
    if (!handle)
        fail(drawing, error);

    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, drawing.width, drawing.height),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()),
                                                                    cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(drawing.width),
                                 static_cast<double>(drawing.height)};
    if (!rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, &error))
        fail(drawing, error);
    // Cairo may hold drawing back, so it must be flushed before the pixels are read directly.
    cairo_surface_flush(surface.get());

    Image image(drawing.width, drawing.height);
    // A row of 32-bit pixels has no padding in cairo, so one pointer can run through all rows.
    const auto* pixels = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface.get()));
    for (int y = 0; y < drawing.height; ++y) {
        for (int x = 0; x < drawing.width; ++x)
            image.at(x, y) = straighten(*pixels++);
    }
    image.bleed();
    return image;
}

// The origin is left out, so the same drawing from two files has one recipe.
std::string recipeOf(const Drawing& drawing) {
    return fmt::format("picture {} {} {}", drawing.width, drawing.height, drawing.svg);
}

} // namespace quillomo
