/*
 * Holds RGBA pixels, converts them from and to PNG and JPEG, and combines pictures. The codecs
 * work on the whole pixel buffer, whose rows follow each other without padding. toPng adds the
 * resolution by splicing in a chunk built by densityChunk. Alpha is not premultiplied, which is
 * why neighbourColor and blend weight the colours by it themselves.
 */
#include "bake/image/Image.h"

#include <png.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace quillomo {
namespace {

constexpr int JPEG_QUALITY = 92;
constexpr int OPAQUE = 255;
/// The signature and the header chunk, after which the density's chunk goes.
constexpr std::size_t HEADER_BYTES = 8 + 25;
constexpr double METRES_AN_INCH = 0.0254;
constexpr double POINTS_AN_INCH = 72;

// The CRC-32 that PNG requires, one bit at a time. The subtraction gives a mask of all ones when
// the lowest bit is set, which replaces a branch.
std::uint32_t crcOf(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320U & (0U - (crc & 1U)));
    }
    return ~crc;
}

void appendNumber(std::string& bytes, std::uint32_t number) {
    // Highest byte first, as PNG stores its numbers.
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += static_cast<char>((number >> shift) & 0xFF);
}

/// Pixels a metre, the same both ways.
std::string densityChunk(double pixelsPerPoint) {
    // Two pixels a point give 2 * 72 / 0.0254, rounded to 5669.
    const auto perMetre =
        static_cast<std::uint32_t>(std::lround(pixelsPerPoint * POINTS_AN_INCH / METRES_AN_INCH));
    std::string body = "pHYs";
    appendNumber(body, perMetre);
    appendNumber(body, perMetre);
    // The unit: 1 stands for the metre.
    body += '\1';
    std::string chunk;
    // The length counts only the data, 9 bytes here, without the four of the chunk's name; the
    // checksum below covers both.
    appendNumber(chunk, static_cast<std::uint32_t>(body.size() - 4));
    chunk += body;
    appendNumber(chunk, crcOf(body));
    return chunk;
}

} // namespace

Image::Image(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

Image Image::fromPng(std::string_view bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        throw std::runtime_error(png.message);
    // Set between the two reading calls: the first fills in the size, and the second converts
    // whatever the file holds to this format.
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.pixels_.data(), 0, nullptr))
        throw std::runtime_error(png.message);
    return image;
}

std::string Image::toPng(double pixelsPerPoint) const {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width_),
                  .height = static_cast<png_uint_32>(height_),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound to allocate; writing replaces it with the true size, to which the text is
    // then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels_.data(), 0, nullptr))
        throw std::runtime_error(png.message);
    bytes.resize(size);
    // The chunk must come before the image data, hence right after the header. At one pixel a
    // point it is left out.
    if (pixelsPerPoint != 1)
        bytes.insert(HEADER_BYTES, densityChunk(pixelsPerPoint));
    return bytes;
}

std::string Image::toJpeg() const {
    std::string bytes;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    // The encoder delivers its output in pieces, which append collects. The pixel's size serves as
    // the number of channels, so it must stay at one byte each. JPEG has no alpha, so transparent
    // pixels show their stored colour.
    if (!stbi_write_jpg_to_func(append, &bytes, width_, height_, sizeof(Pixel), pixels_.data(), JPEG_QUALITY))
        throw std::runtime_error("the picture cannot be encoded");
    return bytes;
}

PixelRect Image::inkBounds() const {
    // Right and bottom lie one past the last inked pixel. Any ink makes right at least 1, so a
    // right of 0 means that the picture is empty.
    int left = width_, top = height_, right = 0, bottom = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y).alpha == 0)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            // Rows are visited downward, so the latest one is the lowest.
            bottom = y + 1;
        }
    }
    return right == 0 ? PixelRect{} : PixelRect{left, top, right - left, bottom - top};
}

// The mean of the surrounding pixels weighted by alpha, so transparent ones add nothing. If all
// are transparent, the result is black. The alpha returned is 0.
Pixel Image::neighbourColor(int x, int y) const {
    int red = 0, green = 0, blue = 0, weight = 0;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, height_ - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, width_ - 1); ++column) {
            const Pixel& pixel = at(column, row);
            red += pixel.red * pixel.alpha;
            green += pixel.green * pixel.alpha;
            blue += pixel.blue * pixel.alpha;
            weight += pixel.alpha;
        }
    }
    const auto mean = [&](int sum) { return static_cast<uint8_t>(weight == 0 ? 0 : sum / weight); };
    return {mean(red), mean(green), mean(blue), 0};
}

void Image::bleed() {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // Gives transparent pixels beside the ink its colour, so that smoothing at the edge
            // does not mix in black. The new pixels keep alpha 0 and so weigh nothing for those
            // visited later; the colour therefore spreads by one pixel only, whatever the order.
            if (at(x, y).alpha == 0)
                at(x, y) = neighbourColor(x, y);
        }
    }
}

// Copies alpha too, without blending. The rim repeats the nearest edge pixel outward, so the
// target needs room for it on all four sides.
void Image::paste(const Image& other, int x, int y, int rim) {
    for (int row = -rim; row < other.height_ + rim; ++row) {
        for (int column = -rim; column < other.width_ + rim; ++column) {
            at(x + column, y + row) =
                other.at(std::clamp(column, 0, other.width_ - 1), std::clamp(row, 0, other.height_ - 1));
        }
    }
}

void Image::blend(const Image& other, int x, int y) {
    for (int row = 0; row < other.height_; ++row) {
        for (int column = 0; column < other.width_; ++column) {
            const Pixel& over = other.at(column, row);
            Pixel& under = at(x + column, y + row);
            // The picture below counts as opaque and its alpha is left alone. A channel of 200 at
            // alpha 128 over 100 gives (25600 + 12700) / 255, cut to 150.
            for (const auto channel : {&Pixel::red, &Pixel::green, &Pixel::blue})
                under.*channel =
                    (over.*channel * over.alpha + under.*channel * (OPAQUE - over.alpha)) / OPAQUE;
        }
    }
}

} // namespace quillomo
