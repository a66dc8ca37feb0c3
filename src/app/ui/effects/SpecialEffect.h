#pragma once

#include "app/ui/effects/EffectId.h"
#include "app/ui/effects/EffectLoader.h"
#include "platform/animation/AnimationNode.h"
#include "platform/animation/ParticleSystem.h"

namespace quillomo {

struct EffectRow;
struct Services;

struct EffectParams {
    Node& target;
    int id = 0;
    Vec2 position{0, 0};
    int z = 0;
    /// Called whenever a motion has played through, after the removal that `autoRemove` asks for.
    AnimationNode::EndHandler fun;
    /// Removes the effect when its first motion ends.
    bool autoRemove = false;
};

/// What the effects need of the rest of the game.
struct EffectHooks {
    /// Null for an id without a row.
    std::function<const EffectRow*(int id)> findRow;
    std::function<void(int soundId)> playSound;
    /// The "windows" build draws the side glows without additive blending.
    bool isWindows = false;

    [[nodiscard]] static EffectHooks of(Services& services);
};

/// Makes every animated effect, by the id of its row in the table `effect`.
///
/// An effect that cannot be built is logged, and an empty node without sound or setup takes its place. Each
/// motion of that node ends at once, so that play never waits for it.
class SpecialEffect {
public:
    /// The name of the child of a monster's animation that is its backdrop.
    static constexpr std::string_view BOSS_BG = "bossBg";

    SpecialEffect(Director& director, DAO& dao, Dice& dice, EffectHooks hooks);

    [[nodiscard]] EffectLoader& loader() { return loader_; }

    /// Adds and starts a skeletal or an armature effect, with the sound, scale and speed of its id.
    AnimationNode& createSkeletonEffect(const EffectParams& params);
    /// Adds an effect that removes itself. The ball bursts and the armatures come at depth 0 whatever `z`
    /// says; `fun` and `autoRemove` are never read.
    Node& createParticle(const EffectParams& params);
    /// As `createParticle`, for an id that is a true particle system, which the caller may want to stop.
    ParticleSystem& createEmitter(const EffectParams& params);

    /// Adds and starts an animation by its name, such as "pet_1", at scale 1 and full speed.
    AnimationNode& quickSkeleton(Node& target, const std::string& name, Vec2 position = {0, 0}, int z = 0,
                                 AnimationNode::EndHandler fun = {});
    /// As `quickSkeleton`, but at scale 2, and removed when its first motion ends.
    AnimationNode& quickSkeletonAuto(Node& target, const std::string& name, Vec2 position, int z = 0);
    /// Adds a particle system by its file, such as "test1.plist".
    ParticleSystem& quickParticle(Node& target, const std::string& file, Vec2 position = {0, 0}, int z = 0);

private:
    [[nodiscard]] const EffectRow* findRow(int id) const;
    void playSound(const EffectRow& row) const;
    [[nodiscard]] std::shared_ptr<const AnimationData> findAnimation(const std::string& name);
    AnimationNode& addAnimation(Node& target, std::shared_ptr<const AnimationData> data, Vec2 position,
                                int z);
    ParticleSystem& addParticles(Node& target, std::shared_ptr<const ParticleData> data, Vec2 position,
                                 int z);
    void addBackdrop(AnimationNode& node, int id);
    void addBubble(AnimationNode& node, int id);

    Resources& resources_;
    EffectHooks hooks_;
    EffectLoader loader_;
    std::uint32_t particleSystemsMade_ = 0;
};

} // namespace quillomo
