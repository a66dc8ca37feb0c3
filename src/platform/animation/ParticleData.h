#pragma once

#include "platform/graphics/SpriteFrame.h"

#include <limits>
#include <string>
#include <vector>

namespace quillomo {

struct FloatRange {
    float from = 0;
    float to = 0;

    [[nodiscard]] float at(float share) const { return from + (to - from) * share; }
};

/// One stream of particles. Angles are in degrees, clockwise from the right; times are in seconds.
struct EmitterData {
    static constexpr float FOREVER = std::numeric_limits<float>::infinity();

    /// In pixels of the atlas.
    Rect region;
    Blend blend = Blend::Normal;
    float delay = 0;
    float duration = 0;
    /// The number of particles at the start.
    int burst = 0;
    /// Particles a second.
    float rate = 0;
    FloatRange life;
    /// How far from the emitter, each way, a particle may be born.
    Vec2 area{0, 0};
    FloatRange angle;
    FloatRange speed;
    Vec2 gravity{0, 0};
    float drag = 0;
    /// The width at birth.
    FloatRange size;
    /// The size at death, as a factor.
    FloatRange grow;
    FloatRange spin;
    /// Points along its way instead of spinning.
    bool aligned = false;
    /// Never empty.
    std::vector<Color> tints;
    /// The shares of its life in which a particle fades in and out.
    Vec2 fade{0, 0};
    FloatRange alpha;
};

struct ParticleData {
    std::string picture;
    /// In the order of painting.
    std::vector<EmitterData> emitters;
};

} // namespace quillomo
