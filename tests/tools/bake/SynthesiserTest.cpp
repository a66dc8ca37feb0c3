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

double decibels(double energyShare) {
    return 10 * std::log10(std::max(energyShare, 1e-30));
}

double hann(size_t n) {
    return std::pow(std::sin(std::numbers::pi * static_cast<double>(n) / WINDOW), 2);
}

/// How strong, in the window where it is strongest, what lies above `hertz` is beside the loudest window.
/// A click spreads over every frequency; a tone stays where it is.
double strongestAbove(const std::vector<float>& samples, double hertz) {
    const auto lowestBin = static_cast<size_t>(std::ceil(hertz * WINDOW / SAMPLE_RATE));
    std::vector<std::complex<double>> turns(WINDOW);
    for (size_t n = 0; n < WINDOW; ++n)
        turns[n] = std::polar(1.0, -TURN * static_cast<double>(n) / WINDOW);
    double most = 0;
    double loudest = 0;
    for (size_t start = 0; start + WINDOW <= samples.size(); start += WINDOW / 2) {
        std::vector<double> windowed(WINDOW);
        for (size_t n = 0; n < WINDOW; ++n)
            windowed[n] = samples[start + n] * hann(n);
        double high = 0;
        for (size_t bin = lowestBin; bin <= WINDOW / 2; ++bin) {
            std::complex<double> sum;
            for (size_t n = 0; n < WINDOW; ++n)
                sum += windowed[n] * turns[bin * n % WINDOW];
            high += std::norm(sum);
        }
        most = std::max(most, high);
        const double energy = std::inner_product(windowed.begin(), windowed.end(), windowed.begin(), 0.0);
        loudest = std::max(loudest, WINDOW * energy / 2);
    }
    return decibels(most / loudest);
}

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

} // namespace
} // namespace quillomo
