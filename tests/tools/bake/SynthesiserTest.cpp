/*
 * Renders short clips through `synthesise` and measures the samples, so the tests judge the sound
 * itself and not the synthesiser's inner values. `play` fixes the settings that the tests do not
 * vary. `strongestAbove` and `belowHearing` then weigh one part of the spectrum against the clip's
 * strength, and `decibels` turns that share of energy into the figure compared with a limit.
 */
#include "bake/sound/Synthesiser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <numeric>
#include <vector>

namespace quillomo {
namespace {

constexpr size_t WINDOW = 512;
constexpr double TURN = 2 * std::numbers::pi;

// The floor keeps log10 away from zero: a share of 0 gives -300 dB. A share of 0.01 gives -20.
double decibels(double energyShare) {
    return 10 * std::log10(std::max(energyShare, 1e-30));
}

double hann(size_t n) {
    return std::pow(std::sin(std::numbers::pi * static_cast<double>(n) / WINDOW), 2);
}

/// How strong, in the window where it is strongest, what lies above `hertz` is
/// beside the loudest window. A click spreads over every frequency; a tone
/// stays where it is.
double strongestAbove(const std::vector<float>& samples, double hertz) {
    // Bins are SAMPLE_RATE / 512 apart. Rounding up leaves out the bin that begins below `hertz`.
    const auto lowestBin = static_cast<size_t>(std::ceil(hertz * WINDOW / SAMPLE_RATE));
    std::vector<std::complex<double>> turns(WINDOW);
    for (size_t n = 0; n < WINDOW; ++n)
        turns[n] = std::polar(1.0, -TURN * static_cast<double>(n) / WINDOW);
    double most = 0;
    double loudest = 0;
    // Windows overlap by half, so a click that the Hann curve fades at the edge of one lies near
    // the middle of the next.
    for (size_t start = 0; start + WINDOW <= samples.size(); start += WINDOW / 2) {
        std::vector<double> windowed(WINDOW);
        for (size_t n = 0; n < WINDOW; ++n)
            windowed[n] = samples[start + n] * hann(n);
        double high = 0;
        for (size_t bin = lowestBin; bin <= WINDOW / 2; ++bin) {
            std::complex<double> sum;
            // The turns repeat after 512 steps, so one table serves every bin: bin 3 at n = 200
            // takes entry 600 % 512 = 88.
            for (size_t n = 0; n < WINDOW; ++n)
                sum += windowed[n] * turns[bin * n % WINDOW];
            high += std::norm(sum);
        }
        most = std::max(most, high);
        const double energy = std::inner_product(windowed.begin(), windowed.end(), windowed.begin(), 0.0);
        // By Parseval's theorem the norms of all 512 bins add up to 512 times the energy. Half of
        // that matches `high`, which stops at the middle bin.
        loudest = std::max(loudest, WINDOW * energy / 2);
    }
    return decibels(most / loudest);
}

double rms(const std::vector<double>& samples) {
    return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) /
                     static_cast<double>(samples.size()));
}

/// How strong what lies below about 10 Hz is beside the whole: the mean over each 50 ms.
double belowHearing(const std::vector<float>& samples) {
    // A running sum gives the mean of each span: one sample enters as the oldest leaves. The clip
    // must be longer than 50 ms, or there is no mean to measure.
    const size_t span = framesIn(0.05);
    std::vector<double> whole(samples.begin(), samples.end());
    std::vector<double> slow;
    double sum = std::accumulate(samples.begin(), samples.begin() + span, 0.0);
    for (size_t i = span; i < samples.size(); ++i) {
        slow.push_back(sum / static_cast<double>(span));
        sum += samples[i] - samples[i - span];
    }
    return decibels(std::pow(rms(slow) / rms(whole), 2));
}

// Notes, attack, rate and sharpness are overwritten here, so a test that sets them in its layer
// has no effect.
Clip play(Layer layer, double room = 0) {
    layer.notes = {0};
    layer.attack = 0.003;
    layer.rate = 7;
    layer.sharpness = 1.5;
    return synthesise({.name = "test", .room = room, .layers = {layer}});
}

TEST(SynthesiserTest, AnOvertoneThatAGlideCarriesPastTheTopComesAndGoesWithoutAClick) {
    for (const Wave wave : {Wave::Triangle, Wave::Saw, Wave::Square}) {
        const Clip clip = play({.wave = wave, .pitch = {1100, 2600, 1100}, .length = 0.5});
        EXPECT_LT(strongestAbove(clip.samples, 14000), -75) << static_cast<int>(wave);
    }
}

TEST(SynthesiserTest, WhatLiesBelowHearingIsTakenOutAndTheBassIsKept) {
    const Clip rumble = play({.wave = Wave::Noise, .pitch = {440}, .length = 0.8, .low = {120}}, 0.9);
    EXPECT_LT(belowHearing(rumble.samples), -15);

    // The counterpart of the rumble: a filter that cut too high would pass the check above but
    // pull this 45 Hz tone below 0.95.
    const Clip bass = play({.wave = Wave::Sine, .pitch = {45}, .length = 1});
    EXPECT_GT(*std::ranges::max_element(bass.samples), 0.95F);
}

} // namespace
} // namespace quillomo
