#include "platform/graphics/Image.h"

#include "platform/graphics/Surface.h"

#include <SDL_image.h>
#include <SDL_thread.h>
#include <glm/vec4.hpp>
#include <png.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>

namespace quillomo {
namespace {

constexpr int LONGEST_SIDE = 16384;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

/// Decodes straight into the image, so that a large picture is not held twice on its way in.
std::optional<Image> decodePng(std::FILE* file) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_stdio(&png, file) == 0)
        return std::nullopt;
    std::optional<Image> image;
    if (png.width > 0 && png.height > 0 && std::max(png.width, png.height) <= LONGEST_SIDE) {
        png.format = PNG_FORMAT_RGBA;
        image.emplace(static_cast<int>(png.width), static_cast<int>(png.height));
        if (png_image_finish_read(&png, nullptr, image->data(), image->pitch(), nullptr) == 0)
            image.reset();
    }
    png_image_free(&png);
    return image;
}

std::optional<Size> measurePng(std::istream& file) {
    std::array<unsigned char, 24> header{};
    file.read(reinterpret_cast<char*>(header.data()), header.size());
    if (!file || std::memcmp(header.data(), "\x89PNG", 4) != 0)
        return std::nullopt;
    const auto numberAt = [&](int i) {
        return ((header[i] * 256.0 + header[i + 1]) * 256 + header[i + 2]) * 256 + header[i + 3];
    };
    return Size(numberAt(16), numberAt(20));
}

std::optional<Size> measureJpeg(std::istream& file) {
    constexpr int START = 0xFFD8, BASELINE_FRAME = 0xFFC0, PROGRESSIVE_FRAME = 0xFFC2;
    const auto word = [&] {
        const int high = file.get();
        return high * 256 + file.get();
    };
    if (!file.seekg(0) || word() != START)
        return std::nullopt;
    while (file) {
        const int marker = word();
        const int length = word();
        if (marker == BASELINE_FRAME || marker == PROGRESSIVE_FRAME) {
            file.ignore(1);
            const int height = word();
            return Size(word(), height);
        }
        file.ignore(std::max(0, length - 2));
    }
    return std::nullopt;
}

/// Blurs the rows and swaps the axes, so that doing it twice blurs both ways.
Image blurRowsAndTranspose(const Image& source, int radius) {
    Image result(source.height(), source.width());
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            glm::ivec4 sum(0);
            for (int i = -radius; i <= radius; ++i) {
                const Color pixel = source.at(std::clamp(x + i, 0, source.width() - 1), y);
                sum += glm::ivec4(pixel.r, pixel.g, pixel.b, 1) * (pixel.a * (radius + 1 - std::abs(i)));
            }
            const glm::vec<4, std::uint8_t> mean(sum / std::max(1, sum.a));
            const Color color = sum.a > 0 ? Color{mean.r, mean.g, mean.b} : source.at(x, y);
            result.at(y, x) = color.withAlpha(sum.a / ((radius + 1) * (radius + 1)));
        }
    }
    return result;
}

} // namespace

Image::Image(int width, int height, Color fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

std::optional<Image> Image::load(const std::string& path) {
    // The file is opened once: it may be a pipe, which could not be read a second time.
    File file(std::fopen(path.c_str(), "rb"), std::fclose);
    constexpr std::size_t SIGNATURE_BYTES = 8;
    std::array<unsigned char, SIGNATURE_BYTES> signature{};
    if (!file || std::fread(signature.data(), 1, SIGNATURE_BYTES, file.get()) != SIGNATURE_BYTES)
        return std::nullopt;
    std::rewind(file.get());
    if (png_sig_cmp(signature.data(), 0, SIGNATURE_BYTES) == 0)
        return decodePng(file.get());
    static std::once_flag codecsLoaded;
    std::call_once(codecsLoaded, [] { IMG_Init(IMG_INIT_JPG); });
    return takeSurface(IMG_Load_RW(SDL_RWFromFP(file.release(), SDL_TRUE), 1));
}

std::optional<Image> Image::loadOnWorker(const std::string& path) {
    std::optional<Image> image = load(path);
    SDL_TLSCleanup(); // SDL frees the text of an error by itself only on threads that it has started.
    return image;
}

std::optional<Size> Image::measure(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::optional<Size> size = measurePng(file);
    if (!size)
        size = measureJpeg(file);
    if (size && (size->isEmpty() || std::max(size->width, size->height) > LONGEST_SIDE))
        return std::nullopt;
    return size;
}

bool Image::savePng(const std::string& path) const {
    const Surface surface = surfaceOver(*this);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

void Image::paste(const Image& source, int x, int y) {
    const int left = std::max(x, 0);
    const int count = std::min(x + source.width_, width_) - left;
    for (int row = std::max(y, 0); count > 0 && row < std::min(y + source.height_, height_); ++row)
        std::copy_n(source.data() + (row - y) * source.width_ + left - x, count, &at(left, row));
}

Image Image::cropped(const Rect& region) const {
    Image part(static_cast<int>(region.width), static_cast<int>(region.height));
    part.paste(*this, -static_cast<int>(region.x), -static_cast<int>(region.y));
    return part;
}

Image Image::greyed() const {
    Image result = *this;
    for (Color& pixel : result.pixels_)
        pixel.r = pixel.g = pixel.b =
            static_cast<std::uint8_t>((2 * pixel.r + 3 * pixel.g + 5 * pixel.b) / 10);
    return result;
}

Image Image::blurred(int radius) const {
    return blurRowsAndTranspose(blurRowsAndTranspose(*this, radius), radius);
}

void Image::premultiply() {
    for (Color& pixel : pixels_)
        pixel = pixel.premultiplied();
}

} // namespace quillomo
