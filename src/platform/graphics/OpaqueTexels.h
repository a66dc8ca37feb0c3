#pragma once

#include "platform/graphics/Image.h"

#include <cstdint>
#include <vector>

namespace quillomo {

/// Where a picture is opaque: for each row, the runs of its pixels of alpha 255, so that whether a region is
/// opaque throughout can be asked after its pixels are let go.
class OpaqueTexels {
public:
    OpaqueTexels() = default;
    explicit OpaqueTexels(const Image& image);

    /// Whether every pixel of the region, in the picture's pixels, is opaque; false for one that leaves it.
    [[nodiscard]] bool holds(int x, int y, int width, int height) const;
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }

private:
    int width_ = 0;
    int height_ = 0;
    /// Where each row's runs start in `runs_`, and where the last ends.
    std::vector<std::uint32_t> rowStarts_;
    /// The first pixel of a run and the one after it, in pairs.
    std::vector<std::uint16_t> runs_;
};

} // namespace quillomo
