#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quillomo {

constexpr int SAMPLE_RATE = 44100;

[[nodiscard]] constexpr size_t framesIn(double seconds) {
    return static_cast<size_t>(seconds * SAMPLE_RATE);
}

/// Sampled sound; the channels are interleaved.
struct Clip {
    size_t channels = 1;
    std::vector<float> samples;

    [[nodiscard]] size_t frames() const { return samples.size() / channels; }

    /// Cuts off the end that can no longer be heard, and fades out what is then the last moment.
    void trim();

    /// Cuts the clip to a length and mixes what rang on after it into the beginning, so that it loops
    /// unbroken.
    void wrapAround(size_t length);

    /// Brings the loudest moment to `decibels`, or as near as it can come without clipping.
    void level(double decibels);

    [[nodiscard]] std::string toOgg() const;
};

} // namespace quillomo
