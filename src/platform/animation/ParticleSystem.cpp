/*
 * Works out each particle from its number and age at the moment of drawing, so none is stored
 * between steps. `advance` counts steps and notes the emitter's world position in a ring. `draw`
 * turns the step count into an age and, for each emitter, into the range of numbers that may be
 * alive; `particleAt` computes their look and `birthplace` reads the ring for where they were
 * born.
 */
#include "platform/animation/ParticleSystem.h"

#include "platform/animation/ParticleData.h"
#include "platform/animation/Scatter.h"
#include "platform/graphics/Renderer.h"
#include "platform/resources/Resources.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace quillomo {
namespace {

/// Less drag than this is taken for none, since the formula with drag divides by it.
constexpr float LEAST_DRAG = 0.01F;

struct Flight {
    Vec2 way;
    Vec2 velocity;
};

// Solves the motion in closed form, so the result does not depend on how often it is drawn. With
// drag the velocity nears gravity / drag: a gravity of -100 and a drag of 2 tend to -50.
Flight flightAfter(const EmitterData& emitter, Vec2 launch, float age) {
    if (emitter.drag < LEAST_DRAG)
        return {launch * age + emitter.gravity * (age * age / 2), launch + emitter.gravity * age};
    const Vec2 terminal = emitter.gravity / emitter.drag;
    const float kept = std::exp(-emitter.drag * age);
    return {terminal * age + (launch - terminal) * ((1 - kept) / emitter.drag),
            terminal + (launch - terminal) * kept};
}

float fadeAt(const EmitterData& emitter, float progress) {
    const float in = emitter.fade.x > 0 ? progress / emitter.fade.x : 1;
    const float out = emitter.fade.y > 0 ? (1 - progress) / emitter.fade.y : 1;
    return std::min({in, out, 1.0F});
}

struct Particle {
    /// From a square of side 1 about the origin to the emitter's coordinates.
    Transform transform;
    float alpha = 0;
};

/// A particle that has died has no alpha.
Particle particleAt(const EmitterData& emitter, Scatter scatter, float age) {
    // `scatter` is a copy that starts afresh in each call and deals its numbers in order, so
    // adding, dropping or moving a draw changes all the traits drawn after it.
    const float progress = age / emitter.life.at(scatter.share());
    if (progress >= 1)
        return {};
    const Vec2 start = emitter.area * Vec2{scatter.swing(), scatter.swing()};
    const float angle = glm::radians(emitter.angle.at(scatter.share()));
    const Vec2 launch = Vec2(std::cos(angle), -std::sin(angle)) * emitter.speed.at(scatter.share());
    const Flight flight = flightAfter(emitter, launch, age);

    const float firstWidth = emitter.size.at(scatter.share());
    const float width = firstWidth * glm::mix(1.0F, emitter.grow.at(scatter.share()), progress);
    const Vec2 size{width, width * emitter.region.height / emitter.region.width};
    const float rotation = emitter.aligned ? -glm::degrees(std::atan2(flight.velocity.y, flight.velocity.x))
                                           : emitter.spin.at(scatter.share()) * age;
    return {Transform(start + flight.way, size, rotation),
            emitter.alpha.at(scatter.share()) * fadeAt(emitter, progress)};
}

} // namespace

ParticleSystem::ParticleSystem(Resources& resources, std::shared_ptr<const ParticleData> data,
                               std::uint32_t seed)
    : data_(std::move(data)), seed_(seed) {
    if (data_) {
        atlas_ = resources.picture(data_->picture);
        for (const EmitterData& emitter : data_->emitters) {
            emissionEnd_ = std::max(emissionEnd_, emitter.delay + emitter.duration);
            longestLife_ = std::max(longestLife_, emitter.life.to);
        }
    } else {
        // An endless emission keeps `advance` from removing the node until `stopEmitting` brings
        // the end down to the current age.
        emissionEnd_ = EmitterData::FOREVER;
    }
    everyStep([this] { advance(); });
}

float ParticleSystem::age() const {
    return static_cast<float>(steps_) / STEPS_PER_SECOND;
}

void ParticleSystem::stopEmitting() {
    emissionEnd_ = std::min(emissionEnd_, age());
}

void ParticleSystem::advance() {
    ++steps_;
    if (atlas_)
        markChanged();
    const Vec2 place = toWorld({0, 0});
    // The oldest birth still in use lies `longestLife_` back, and `birthplace` reads the steps on
    // both sides of it, so the ring must reach that far. Filling it with the first place gives
    // step 0 a value too.
    if (trail_.empty())
        trail_.assign(static_cast<std::size_t>(longestLife_ * STEPS_PER_SECOND) + 3, place);
    trail_[static_cast<std::size_t>(steps_) % trail_.size()] = place;
    if (removesItself_ && age() >= emissionEnd_ + longestLife_)
        removeFromParent();
}

Vec2 ParticleSystem::birthplace(float birth) const {
    const float step = birth * STEPS_PER_SECOND;
    const auto before = static_cast<std::size_t>(step);
    // For a birth at the current step the next slot is not yet written and holds an older place,
    // so the current one serves twice.
    const std::size_t after = std::min(before + 1, static_cast<std::size_t>(steps_));
    return glm::mix(trail_[before % trail_.size()], trail_[after % trail_.size()], glm::fract(step));
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state) const {
    if (!atlas_ || trail_.empty())
        return;
    // Keeps the seeds of systems with the same data from overlapping: with 3 emitters, seed 1
    // takes 3 to 5 and seed 2 takes 6 to 8.
    auto seed = seed_ * static_cast<std::uint32_t>(data_->emitters.size());
    for (const EmitterData& emitter : data_->emitters)
        drawEmitter(renderer, state, emitter, seed++);
}

void ParticleSystem::drawEmitter(Renderer& renderer, const DrawState& state, const EmitterData& emitter,
                                 std::uint32_t seed) const {
    const float running = age() - emitter.delay;
    const float emitted = std::min({running, emitter.duration, emissionEnd_ - emitter.delay});
    if (emitted < 0)
        return;
    const float deadUntil = running - emitter.life.to;
    // Skips the numbers that are dead even at the longest life. With a burst of 5, a rate of 10, a
    // longest life of 2 and 3 seconds running, the loop covers 15 to 34; number 14 was born at 1.0
    // and has just died.
    const int first = deadUntil < 0 ? 0 : emitter.burst + static_cast<int>(deadUntil * emitter.rate);
    const int end = emitter.burst + static_cast<int>(emitted * emitter.rate);
    const SpriteFrame piece = atlas_.cropped(emitter.region);
    const Vec2 origin = state.transform.apply(Vec2(0, 0));

    for (int i = first; i < end; ++i) {
        const auto number = static_cast<std::uint32_t>(i);
        const float birth = i < emitter.burst ? 0 : static_cast<float>(i - emitter.burst + 1) / emitter.rate;
        const Particle particle = particleAt(emitter, Scatter(seed, number), running - birth);
        if (particle.alpha <= 0)
            continue;
        // `birthplace` counts from the system's start, hence the added delay. The shift goes in
        // front of the node's transform, so it acts in world coordinates, untouched by the node's
        // rotation and scale.
        const Vec2 lag = grouped_ ? Vec2(0, 0) : birthplace(emitter.delay + birth) - origin;
        const Color tint = emitter.tints[number % emitter.tints.size()] * state.color;
        renderer.drawFrame(
            piece, {-0.5, -0.5, 1, 1}, Transform(lag, {1, 1}) * state.transform * particle.transform,
            tint.withAlpha(static_cast<int>(particle.alpha * static_cast<float>(tint.a))), emitter.blend);
    }
}

} // namespace quillomo
