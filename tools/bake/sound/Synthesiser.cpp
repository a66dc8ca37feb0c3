/*
 * Computes the samples of a sound effect from its patch. The layers add their notes to one mono
 * buffer that grows as needed; then come the echoes of the room, the removal of the lowest
 * frequencies and the trimming of the end. Within a note the wave passes through the optional
 * filters, then the envelope and the tremolo. One random generator serves all layers in turn, so a
 * patch gives the same samples each time, but a note added to an early layer changes what later
 * ones draw.
 */
#include "bake/sound/Synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <span>

namespace quillomo {
namespace {

constexpr double TURN = 2 * std::numbers::pi;
constexpr double HIGHEST_PARTIAL = 12000;
/// Overtones fade out over this last stretch below the highest, so that one which a glide or a vibrato
/// carries across it comes and goes smoothly instead of with a click.
constexpr double PARTIAL_FADE = 2000;
constexpr int MOST_HARMONICS = 40;
/// The share of a note over which it is brought to silence.
constexpr double RELEASE = 0.2;

// Time for the echoes to die away: the longest line comes round some 24 times, and 0.74 to the
// power of 24 is below 0.001.
constexpr double ROOM_SECONDS = 1.2;
// In samples, from about 25 to 48 milliseconds. They are primes, so the echoes of different lines
// seldom coincide.
constexpr std::array<size_t, 6> ROOM_ECHOES{1117, 1277, 1423, 1619, 1871, 2137};
constexpr float ROOM_FEEDBACK = 0.74F;
constexpr float ROOM_DAMPING = 0.45F;

/// Below this nothing is heard; what lies there, mostly from the room, only shifts the wave off its centre
/// and eats into the headroom.
constexpr double LOWEST_HEARD = 20;
constexpr double BUTTERWORTH = std::numbers::sqrt2 / 2;

/// An overtone of something struck; the higher ones die sooner.
struct Partial {
    // `ratio` is to the frequency of the note. `decay` counts over the whole note, so 10 leaves
    // e^-10 of the strength at its end.
    double ratio, strength, decay;
};
constexpr std::array<Partial, 4> BELL{{{1, 1, 0}, {2, 0.3, 2}, {2.76, 0.2, 5}, {5.4, 0.1, 10}}};
constexpr std::array<Partial, 3> WOOD{{{1, 1, 0}, {3.93, 0.35, 9}, {9.2, 0.12, 22}}};

class Chance {
public:
    /// From -1 to 1.
    double next() { return 2 * static_cast<double>(generator_()) / std::mt19937::max() - 1; }

private:
    // Keeps its default seed, and is used without a standard distribution, whose results may
    // differ between libraries.
    std::mt19937 generator_;
};

/// A state-variable filter, which stays stable while its frequency moves.
class Filter {
public:
    struct Output {
        double low, band;
    };

    // `hertz` must stay below half the sample rate, where the tangent runs to infinity. The object
    // holds the state of one signal, so each signal needs its own.
    Output pass(double input, double hertz, double sharpness) {
        const double g = std::tan(std::numbers::pi * hertz / SAMPLE_RATE);
        const double band = (first_ + g * (input - second_)) / (1 + g * (g + 1 / sharpness));
        const double low = second_ + g * band;
        first_ = 2 * band - first_;
        second_ = 2 * low - second_;
        // Dividing by the sharpness keeps the band at full strength in its centre, however narrow
        // it is.
        return {low, band / sharpness};
    }

private:
    double first_ = 0;
    double second_ = 0;
};

double along(const Glide& glide, double progress) {
    const double place = progress * static_cast<double>(glide.size() - 1);
    const auto index = static_cast<size_t>(place);
    const double next = glide[std::min(index + 1, glide.size() - 1)];
    // Moves by equal ratios, as the ear hears pitch: halfway from 200 to 800 lies 400, not 500.
    return glide[index] * std::pow(next / glide[index], place - std::floor(place));
}

/// The share of an overtone that is kept.
double audibility(double hertz) {
    // Whole up to 10000 Hz, half at 11000, nothing from 12000 on.
    return std::clamp((HIGHEST_PARTIAL - hertz) / PARTIAL_FADE, 0.0, 1.0);
}

double struck(std::span<const Partial> partials, double phase, double hertz, double progress) {
    double sum = 0;
    for (const auto& [ratio, strength, decay] : partials)
        sum += strength * audibility(ratio * hertz) * std::exp(-decay * progress) * std::sin(ratio * phase);
    return sum;
}

/// Summed from sines, so that no overtone folds back as a false note.
double harmonic(Wave wave, double phase, double hertz) {
    double sum = 0;
    // A saw has all the overtones; the square and the triangle only the odd ones.
    for (int n = 1; n <= MOST_HARMONICS && n * hertz < HIGHEST_PARTIAL; n += wave == Wave::Saw ? 1 : 2) {
        const double overtone =
            wave == Wave::Triangle ? std::cos(n * phase) / (n * n) : std::sin(n * phase) / n;
        sum += audibility(n * hertz) * overtone;
    }
    return sum;
}

double oscillate(Wave wave, double phase, double hertz, double progress, Chance& chance) {
    switch (wave) {
    case Wave::Sine:
        return std::sin(phase);
    case Wave::Noise:
        return 3 * chance.next();
    case Wave::Bell:
        return struck(BELL, phase, hertz, progress);
    case Wave::Wood:
        return struck(WOOD, phase, hertz, progress);
    default:
        return harmonic(wave, phase, hertz);
    }
}

double envelope(const Layer& layer, double time) {
    // With an attack of 0 the first branch is not reached, so nothing is divided by 0.
    const double rise = time < layer.attack ? time / layer.attack : 1;
    const double fall = std::exp(-layer.decay * std::max(0.0, time - layer.attack) / layer.length);
    // The last fifth falls evenly to silence: at 90% of the note, half is left.
    return rise * fall * std::min(1.0, (1 - time / layer.length) / RELEASE);
}

void playNote(const Layer& layer, double semitones, double gain, std::span<float> out, Chance& chance) {
    Filter lowPass, bandPass;
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double time = static_cast<double>(i) / SAMPLE_RATE;
        const double progress = time / layer.length;
        const double wobble = std::sin(TURN * layer.rate * time);
        const double hertz =
            along(layer.pitch, progress) * std::exp2((semitones + layer.vibrato * wobble) / 12);
        // Summed up step by step, because frequency times time would jump as the pitch moves. It
        // is not wrapped at a full turn, since `struck` multiplies it by ratios that are not
        // whole.
        phase += TURN * hertz / SAMPLE_RATE;
        double value = oscillate(layer.wave, phase, hertz, progress, chance);
        if (!layer.low.empty())
            value = lowPass.pass(value, along(layer.low, progress), 0.8).low;
        if (!layer.band.empty())
            value = bandPass.pass(value, along(layer.band, progress), layer.sharpness).band;
        // A tremolo of 0.4 swings the gain between 1 and 0.6.
        out[i] +=
            static_cast<float>(value * gain * envelope(layer, time) * (1 - layer.tremolo * (1 - wobble) / 2));
    }
}

void playLayer(const Layer& layer, std::vector<float>& samples, Chance& chance) {
    double time = layer.at;
    double gain = layer.gain;
    for (const double semitones : layer.notes) {
        const size_t start = framesIn(time);
        const size_t count = framesIn(layer.length);
        // Grows the buffer with silence where needed. The span is taken afterwards, as growing may
        // move the samples.
        samples.resize(std::max(samples.size(), start + count));
        playNote(layer, semitones, gain, std::span(samples).subspan(start, count), chance);
        // A step of 0.1 with a scatter of 0.5 gives gaps from 0.05 to 0.15. The limit at 0 keeps a
        // large scatter from going back in time.
        time += layer.step * std::max(0.0, 1 + layer.scatter * chance.next());
        gain *= layer.fade;
    }
}

void addRoom(std::vector<float>& samples, double share) {
    samples.resize(samples.size() + framesIn(ROOM_SECONDS));
    // Each line is fed from this copy, so that it does not echo the lines before it.
    const std::vector<float> dry = samples;
    for (const size_t delay : ROOM_ECHOES) {
        std::vector<float> line(delay);
        float muffled = 0;
        for (size_t i = 0; i < dry.size(); ++i) {
            // Holds what went in `delay` samples ago, and is overwritten only after it has been
            // read.
            float& echo = line[i % delay];
            // Mixes in 45% of the previous value, so the echo grows duller with each round.
            muffled = std::lerp(echo, muffled, ROOM_DAMPING);
            samples[i] += muffled * static_cast<float>(share / ROOM_ECHOES.size());
            echo = dry[i] + muffled * ROOM_FEEDBACK;
        }
    }
}

void removeRumble(std::vector<float>& samples) {
    Filter filter;
    for (float& sample : samples) {
        const auto [low, band] = filter.pass(sample, LOWEST_HEARD, BUTTERWORTH);
        // Input less low and band is the filter's high-pass output.
        sample -= static_cast<float>(low + band);
    }
}

} // namespace

Clip synthesise(const Patch& patch) {
    Clip clip;
    Chance chance;
    for (const Layer& layer : patch.layers)
        playLayer(layer, clip.samples, chance);
    if (patch.room > 0)
        addRoom(clip.samples, patch.room);
    // Before the trimming, as a wave off its centre could hold the end above the threshold.
    removeRumble(clip.samples);
    clip.trim();
    return clip;
}

} // namespace quillomo
