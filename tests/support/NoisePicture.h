#pragma once

#include "platform/graphics/Image.h"

#include <cstdint>

namespace quillomo {

/// Every pixel differs from its neighbours, so that a picture scaled from another part or to another size,
/// drawn one pixel aside or sampled a fraction of a texel aside, shows.
inline Image noise(int width, int height) {
    Image noise(width, height);
    for (int pixel = 0; pixel < width * height; ++pixel) {
        const auto byte = [&](int factor) { return static_cast<std::uint8_t>(pixel * factor % 251); };
        noise.data()[pixel] = {byte(7), byte(13), byte(29), static_cast<std::uint8_t>(64 + pixel % 192)};
    }
    return noise;
}

} // namespace quillomo
