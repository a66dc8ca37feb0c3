/*
 * Finishes a clip in place and encodes it: cuts the tail, folds it over for a loop, sets the
 * loudness, and has `oggenc` write the Ogg file. `level` measures the samples as they are when it
 * is called, so it belongs after the steps that cut or mix them. Trimming and levelling both start
 * from the peak and throw for a silent clip.
 */
#include "bake/sound/Clip.h"

#include "bake/Files.h"
#include "bake/sound/Workbench.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace quillomo {
namespace {

/// Leaves room for the overshoot of the encoding and for other sounds in the mix.
constexpr float HIGHEST_PEAK = 0.7F;
/// As a share of the peak.
constexpr float INAUDIBLE = 0.003F;
constexpr double FADE_SECONDS = 0.01;
/// The ear sums what it hears over about this long, and makes little of what lies below about 150 Hz.
constexpr double MOMENT_SECONDS = 0.15;
// How far the low-pass moves towards each new sample: 2π times 150 Hz over 44100 is about 0.021.
constexpr double RUMBLE_SMOOTHING = 0.021;

float peakOf(const std::vector<float>& samples) {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    if (peak == 0)
        throw std::runtime_error("the sound is silent");
    return peak;
}

/// The root mean square of the loudest moment.
double loudnessOf(const Clip& clip) {
    const size_t moment = framesIn(MOMENT_SECONDS) * clip.channels;
    std::vector<double> rumble(clip.channels);
    // A running sum, so that the energy of a stretch is the difference of two entries and need not
    // be added up anew for each sample.
    std::vector<double> energySoFar{0};
    double most = 0;
    for (size_t i = 0; i < clip.samples.size(); ++i) {
        double& low = rumble[i % clip.channels];
        low += RUMBLE_SMOOTHING * (clip.samples[i] - low);
        energySoFar.push_back(energySoFar.back() + std::pow(clip.samples[i] - low, 2));
        most = std::max(most, energySoFar.back() - energySoFar[i > moment ? i - moment : 0]);
    }
    // Divided by a full moment even if the clip is shorter, so a short click counts as quieter
    // than a lasting tone of the same strength.
    return std::sqrt(most / static_cast<double>(moment));
}

} // namespace

void Clip::trim() {
    const float threshold = peakOf(samples) * INAUDIBLE;
    // Stops at the peak at the latest, which lies above the threshold.
    while (std::abs(samples.back()) < threshold)
        samples.pop_back();
    // The loop may stop within a frame; 7 stereo samples are cut to 6.
    samples.resize(frames() * channels);

    const size_t fade = std::min(samples.size(), framesIn(FADE_SECONDS) * channels);
    // Runs backwards from the last sample, which becomes exactly 0.
    for (size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

// `length` is in frames and must be above 0. A tail longer than the loop goes round several times,
// and a clip shorter than it is filled up with silence.
void Clip::wrapAround(size_t length) {
    const size_t count = length * channels;
    for (size_t i = count; i < samples.size(); ++i)
        samples[i % count] += samples[i];
    samples.resize(count);
}

void Clip::level(double decibels) {
    const double room = HIGHEST_PEAK / peakOf(samples);
    // A peak of 0.35 leaves room for a gain of 2 at most, however quiet the clip is.
    const auto gain = static_cast<float>(std::min(room, std::pow(10, decibels / 20) / loudnessOf(*this)));
    for (float& sample : samples)
        sample *= gain;
}

std::string Clip::toOgg() const {
    std::string raw;
    for (const float sample : samples) {
        const long value = std::lround(sample * INT16_MAX);
        // Low byte first, 16 bits with sign, as `oggenc` takes raw input by default. Samples must
        // lie within -1 and 1 to fit.
        raw += static_cast<char>(value);
        raw += static_cast<char>(value >> 8);
    }
    const Workbench bench;
    writeFile(bench.file("clip.raw"), raw);
    bench.run({"oggenc", "--quiet", "--quality=5", "--serial=1", "--raw",
               "--raw-chan=" + std::to_string(channels), "--raw-rate=" + std::to_string(SAMPLE_RATE), "-o",
               bench.file("clip.ogg"), bench.file("clip.raw")});
    return readFile(bench.file("clip.ogg"));
}

} // namespace quillomo
