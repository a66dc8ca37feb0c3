#include "platform/graphics/OpaqueTexels.h"

#include <cstddef>
#include <cstring>

namespace quillomo {

OpaqueTexels::OpaqueTexels(const Image& image) : width_(image.width()), height_(image.height()) {
    // Runs are held in 16 bits, and regions asked about too; a larger picture is taken as opaque nowhere.
    constexpr int WIDEST = 65535;
    if (width_ > WIDEST || height_ > WIDEST) {
        width_ = 0;
        height_ = 0;
        return;
    }
    rowStarts_.reserve(static_cast<std::size_t>(height_) + 1);
    // Whether each pixel of a row is opaque, found for all at once, and then the runs between changes, found
    // as memchr finds bytes; with a clear pixel past the end.
    std::vector<std::uint8_t> opaque(static_cast<std::size_t>(width_) + 1, 0);
    for (int y = 0; y < height_; ++y) {
        rowStarts_.push_back(static_cast<std::uint32_t>(runs_.size()));
        const Color* const row = image.data() + static_cast<std::ptrdiff_t>(y) * width_;
        for (int x = 0; x < width_; ++x)
            opaque[static_cast<std::size_t>(x)] = row[x].a == 255 ? 1 : 0;
        const std::uint8_t* const first = opaque.data();
        const std::uint8_t* const end = first + width_;
        for (const std::uint8_t* at = first; at < end;) {
            const auto* const start =
                static_cast<const std::uint8_t*>(std::memchr(at, 1, static_cast<std::size_t>(end - at)));
            if (!start)
                break;
            const auto* const stop = static_cast<const std::uint8_t*>(
                std::memchr(start, 0, static_cast<std::size_t>(end - start) + 1));
            runs_.push_back(static_cast<std::uint16_t>(start - first));
            runs_.push_back(static_cast<std::uint16_t>(stop - first));
            at = stop;
        }
    }
    rowStarts_.push_back(static_cast<std::uint32_t>(runs_.size()));
    runs_.shrink_to_fit();
}

bool OpaqueTexels::holds(int x, int y, int width, int height) const {
    if (width <= 0 || height <= 0 || x < 0 || y < 0 || x + width > width_ || y + height > height_)
        return false;
    for (int row = y; row < y + height; ++row) {
        const std::uint16_t* const first = runs_.data() + rowStarts_[static_cast<std::size_t>(row)];
        const std::ptrdiff_t pairs =
            (rowStarts_[static_cast<std::size_t>(row) + 1] - rowStarts_[static_cast<std::size_t>(row)]) / 2;
        // The runs are apart and in order, so the only one that may hold x is the first to end past it.
        std::ptrdiff_t low = 0;
        std::ptrdiff_t high = pairs;
        while (low < high) {
            const std::ptrdiff_t middle = (low + high) / 2;
            if (first[2 * middle + 1] <= x)
                low = middle + 1;
            else
                high = middle;
        }
        if (low == pairs || first[2 * low] > x || first[2 * low + 1] < x + width)
            return false;
    }
    return true;
}

} // namespace quillomo
