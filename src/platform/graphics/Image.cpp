/*
 * Loads, measures, saves and transforms pictures held as four-byte pixels, row after row in one
 * vector. Loading picks the decoder by the first eight bytes, libpng for PNG and SDL_image for the
 * rest, while measuring reads headers alone and decodes no pixels. Paste and premultiply change
 * the image itself; the other transforms return a new one. Blurring and shrinking weight colours
 * by alpha, so they need pixels that are not premultiplied yet.
 */
#include "platform/graphics/Image.h"

#include "platform/graphics/Surface.h"

#include <SDL_image.h>
#include <SDL_thread.h>
#include <glm/common.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <string_view>

namespace quillomo {
namespace {

// The PNG decoder checks this before it allocates: a square picture of this side already takes 1
// GiB at four bytes a pixel.
constexpr int LONGEST_SIDE = 16384;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

/// Decodes straight into the image, so that a large picture is not held twice on its way in.
std::optional<Image> decodePng(std::FILE* file) {
    // libpng's simplified interface needs the struct zeroed and its version set before the first
    // call.
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_stdio(&png, file) == 0)
        return std::nullopt;
    std::optional<Image> image;
    if (png.width > 0 && png.height > 0 && std::max(png.width, png.height) <= LONGEST_SIDE) {
        // Has libpng convert palettes, greys and other bit depths to the four bytes a pixel that
        // the image holds.
        png.format = PNG_FORMAT_RGBA;
        image.emplace(static_cast<int>(png.width), static_cast<int>(png.height));
        if (png_image_finish_read(&png, nullptr, image->data(), image->pitch(), nullptr) == 0)
            image.reset();
    }
    // Releases what libpng still holds if the size was refused and the read never finished.
    png_image_free(&png);
    return image;
}

// The first 24 bytes hold the signature, the first chunk's length and type, then width at 16 and
// height at 20. A shorter file leaves the stream failed.
std::optional<Size> measurePng(std::istream& file) {
    std::array<unsigned char, 24> header{};
    file.read(reinterpret_cast<char*>(header.data()), header.size());
    if (!file || std::memcmp(header.data(), "\x89PNG", 4) != 0)
        return std::nullopt;
    // Big-endian, summed as a double so that a high first byte cannot overflow an int: 0, 0, 4, 0
    // gives 1024.
    const auto numberAt = [&](int i) {
        return ((header[i] * 256.0 + header[i + 1]) * 256 + header[i + 2]) * 256 + header[i + 3];
    };
    return Size(numberAt(16), numberAt(20));
}

/// After the header, before the pixels.
std::optional<float> pixelsPerPointInPng(std::istream& file) {
    constexpr double POINTS_A_METRE = 72 / 0.0254;
    constexpr int UNIT_IS_METRE = 1;
    constexpr std::streamoff FIRST_CHUNK = 8;
    std::array<unsigned char, 8> head{};
    const auto numberAt = [](const unsigned char* bytes) {
        return ((bytes[0] * 256U + bytes[1]) * 256U + bytes[2]) * 256U + bytes[3];
    };
    // The walk over the chunks starts again right behind the signature, wherever the stream stood.
    file.clear();
    file.seekg(FIRST_CHUNK);
    while (file.read(reinterpret_cast<char*>(head.data()), head.size())) {
        const std::uint32_t length = numberAt(head.data());
        const std::string_view type(reinterpret_cast<const char*>(head.data() + 4), 4);
        if (type == "IDAT" || type == "IEND")
            break;
        // Two densities of four bytes and a unit byte; the one across is used for both directions.
        if (type == "pHYs" && length == 9) {
            std::array<unsigned char, 9> body{};
            if (!file.read(reinterpret_cast<char*>(body.data()), body.size()) || body[8] != UNIT_IS_METRE)
                break;
            // For example, 5669 pixels a metre over about 2834.65 points a metre is 1.9999, which
            // rounds to 2.
            const double perPoint = numberAt(body.data()) / POINTS_A_METRE;
            // The chunk holds whole pixels a metre; the density that was meant had two decimals at most.
            return perPoint > 0 ? static_cast<float>(std::round(perPoint * 100) / 100)
                                : std::optional<float>();
        }
        // Skips the chunk's data and the four bytes of its checksum.
        file.seekg(length + 4, std::ios::cur);
    }
    return std::nullopt;
}

std::optional<Size> measureJpeg(std::istream& file) {
    constexpr int START = 0xFFD8, BASELINE_FRAME = 0xFFC0, PROGRESSIVE_FRAME = 0xFFC2;
    // The high byte has a statement of its own, because the order of two reads within one sum is
    // not fixed.
    const auto word = [&] {
        const int high = file.get();
        return high * 256 + file.get();
    };
    // Going back to the start does not revive a stream that an earlier short read left failed, so
    // such a file gives nothing.
    if (!file.seekg(0) || word() != START)
        return std::nullopt;
    while (file) {
        const int marker = word();
        const int length = word();
        if (marker == BASELINE_FRAME || marker == PROGRESSIVE_FRAME) {
            // A frame header holds a precision byte, then the height, and only then the width.
            file.ignore(1);
            const int height = word();
            return Size(word(), height);
        }
        // The length counts its own two bytes, so 16 leaves 14 to skip. At the file's end the
        // reads give negative numbers, which become 0 here.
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
                // Past either end of the row, its edge pixel is repeated.
                const Color pixel = source.at(std::clamp(x + i, 0, source.width() - 1), y);
                // The weights form a triangle that adds up to (radius + 1) squared: for radius 2
                // they are 1, 2, 3, 2, 1, together 9. Alpha multiplies them, so that clear pixels
                // lend no colour to their neighbours.
                sum += glm::ivec4(pixel.r, pixel.g, pixel.b, 1) * (pixel.a * (radius + 1 - std::abs(i)));
            }
            const glm::vec<4, std::uint8_t> mean(sum / std::max(1, sum.a));
            // With nothing but clear pixels in reach there is no mean, and the pixel keeps its own
            // colour.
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
    // The decoders expect the signature too, so reading starts over.
    std::rewind(file.get());
    if (png_sig_cmp(signature.data(), 0, SIGNATURE_BYTES) == 0)
        return decodePng(file.get());
    // Loads may run on several threads; the others wait here until the first has set up the codec.
    static std::once_flag codecsLoaded;
    std::call_once(codecsLoaded, [] { IMG_Init(IMG_INIT_JPG); });
    // Ownership of the file passes to SDL, which closes it along with the stream that IMG_Load_RW
    // frees, so the unique_ptr must let go of it first.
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

// Measuring serves as the test for a PNG; other files, and a PNG without a usable density, count
// as 1.
float Image::pixelsPerPointOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return measurePng(file) ? pixelsPerPointInPng(file).value_or(1) : 1;
}

bool Image::savePng(const std::string& path) const {
    const Surface surface = surfaceOver(*this);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

// Overwrites without blending and cuts off what falls outside. With x at -3, a source 10 wide and
// a target 5 wide, left is 0 and count is 5, read from the source's column 3 on.
void Image::paste(const Image& source, int x, int y) {
    const int left = std::max(x, 0);
    const int count = std::min(x + source.width_, width_) - left;
    for (int row = std::max(y, 0); count > 0 && row < std::min(y + source.height_, height_); ++row)
        std::copy_n(source.data() + (row - y) * source.width_ + left - x, count, &at(left, row));
}

// The origin is negated so that the region's corner lands at 0, 0; fractions are dropped, and what
// lies outside this image keeps the constructor's default fill.
Image Image::cropped(const Rect& region) const {
    Image part(static_cast<int>(region.width), static_cast<int>(region.height));
    part.paste(*this, -static_cast<int>(region.x), -static_cast<int>(region.y));
    return part;
}

// Averages the source area under each result pixel. Sizes are clamped to the source's, so it never
// enlarges.
Image Image::shrunk(int width, int height) const {
    width = std::clamp(width, 1, std::max(width_, 1));
    height = std::clamp(height, 1, std::max(height_, 1));
    if (width == width_ && height == height_)
        return *this;
    // Where each column of the result begins and ends among the source's, in its pixels.
    const double across = static_cast<double>(width_) / width;
    const double down = static_cast<double>(height_) / height;
    // How much of a source pixel lies in the span: shrinking 5 columns to 2 gives spans of 2.5,
    // and column 2 counts half in each.
    const auto covered = [](int first, double from, double to) {
        return std::min<double>(first + 1, to) - std::max<double>(first, from);
    };
    // The source's columns under each column of the result, with their shares, are the same in every row.
    struct Part {
        int column;
        double share;
    };
    std::vector<Part> parts;
    // One entry more than there are columns, so that the parts of column x end where those of x +
    // 1 begin, the last one included.
    std::vector<std::size_t> firstPart(static_cast<std::size_t>(width) + 1);
    for (int x = 0; x < width; ++x) {
        firstPart[static_cast<std::size_t>(x)] = parts.size();
        const double left = x * across;
        const double right = left + across;
        for (auto column = static_cast<int>(left);
             column < std::min(width_, static_cast<int>(std::ceil(right))); ++column)
            parts.push_back({column, covered(column, left, right)});
    }
    firstPart.back() = parts.size();
    // One row of the result at a time, each source row shrunk across and added in with its share. Clear
    // pixels keep the plain mean of the colours under them, which filtering blends in at their edges.
    Image result(width, height);
    std::vector<glm::dvec4> sums(width);
    std::vector<glm::dvec3> plainSums(width);
    for (int y = 0; y < height; ++y) {
        std::ranges::fill(sums, glm::dvec4(0));
        std::ranges::fill(plainSums, glm::dvec3(0));
        const double top = y * down;
        const double bottom = top + down;
        for (auto row = static_cast<int>(top); row < std::min(height_, static_cast<int>(std::ceil(bottom)));
             ++row) {
            const double rowShare = covered(row, top, bottom);
            const Color* pixels = data() + static_cast<std::ptrdiff_t>(row) * width_;
            for (std::size_t x = 0; x < sums.size(); ++x) {
                glm::dvec4& sum = sums[x];
                glm::dvec3& plainSum = plainSums[x];
                for (std::size_t part = firstPart[x]; part < firstPart[x + 1]; ++part) {
                    const Color pixel = pixels[parts[part].column];
                    const double share = rowShare * parts[part].share;
                    const double weight = share * pixel.a;
                    const double r = pixel.r;
                    const double g = pixel.g;
                    const double b = pixel.b;
                    sum += glm::dvec4(r * weight, g * weight, b * weight, weight);
                    plainSum += glm::dvec3(r * share, g * share, b * share);
                }
            }
        }
        for (int x = 0; x < width; ++x) {
            const glm::dvec4& sum = sums[x];
            // Dividing by the summed alpha takes the weighting out again: an opaque red and a
            // clear pixel merged into one give full red, with alpha 127.5 rounded to 128.
            const glm::dvec3 mean =
                glm::round(sum.a > 0 ? glm::dvec3(sum) / sum.a : plainSums[x] / (across * down));
            result.at(x, y) = Color{static_cast<std::uint8_t>(mean.r), static_cast<std::uint8_t>(mean.g),
                                    static_cast<std::uint8_t>(mean.b),
                                    static_cast<std::uint8_t>(std::lround(sum.a / (across * down)))};
        }
    }
    return result;
}

Image Image::greyed() const {
    Image result = *this;
    // The weights add up to 10, so white stays 255, and a full red gives 51. Alpha is kept.
    for (Color& pixel : result.pixels_)
        pixel.r = pixel.g = pixel.b =
            static_cast<std::uint8_t>((2 * pixel.r + 3 * pixel.g + 5 * pixel.b) / 10);
    return result;
}

// The second pass blurs what were columns and turns the picture upright again.
Image Image::blurred(int radius) const {
    return blurRowsAndTranspose(blurRowsAndTranspose(*this, radius), radius);
}

void Image::premultiply() {
    for (Color& pixel : pixels_)
        pixel = pixel.premultiplied();
}

} // namespace quillomo
