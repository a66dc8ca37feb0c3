#pragma once

#include "platform/graphics/SpriteFrame.h"
#include "platform/scene/Node.h"

#include <cstdint>

namespace quillomo {

struct EmitterData;
struct ParticleData;
class Resources;

/// Emits from its origin as soon as it is in the running scene, and removes itself when the emission has
/// ended and the last particle has died. A particle's whole life follows from its number, so a step only
/// notes where the emitter is.
class ParticleSystem : public Node {
public:
    /// Systems of equal seed look alike. Without data it shows nothing, and stays until it is stopped.
    ParticleSystem(Resources& resources, std::shared_ptr<const ParticleData> data, std::uint32_t seed = 0);

    /// The particles that are in the air live on.
    void stopEmitting();
    /// Grouped particles move with the node; free ones, as at first, stay where they were born.
    void setGrouped(bool grouped) { grouped_ = grouped; }
    void setRemovesItself(bool removes) { removesItself_ = removes; }
    /// Moves on by one step. A system in the running scene does so by itself.
    void advance();

    [[nodiscard]] bool isEmitting() const { return age() < emissionEnd_; }

protected:
    void draw(Renderer& renderer, const DrawState& state) const override;

private:
    [[nodiscard]] float age() const;
    [[nodiscard]] Vec2 birthplace(float birth) const;
    void drawEmitter(Renderer& renderer, const DrawState& state, const EmitterData& emitter,
                     std::uint32_t seed) const;

    std::shared_ptr<const ParticleData> data_;
    SpriteFrame atlas_;
    /// The emitter's place in the world in the latest steps, by step number modulo its length.
    std::vector<Vec2> trail_;
    std::uint32_t seed_;
    int steps_ = 0;
    float emissionEnd_ = 0;
    float longestLife_ = 0;
    bool grouped_ = false;
    bool removesItself_ = true;
};

} // namespace quillomo
