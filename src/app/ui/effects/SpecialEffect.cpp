/*
 * Turns an effect id into a running node: the id's table row names the animation, and the range
 * the id falls in decides between an armature motion and a skeletal setup. createParticle sends
 * ball bursts and armatures through createSkeletonEffect and the other ids to createEmitter. The
 * quick makers skip the table, and with it the sound and the setup by id. A node is made even when
 * the row or the data is null, so each maker can return a reference.
 */
#include "app/ui/effects/SpecialEffect.h"

#include "app/data/EffectTables.h"
#include "app/data/TableFile.h"
#include "app/modules/Services.h"
#include "app/modules/SoundManage.h"
#include "app/modules/TableLoader.h"
#include "app/ui/effects/EffectSetup.h"
#include "base/Log.h"
#include "platform/nodes/Sprite.h"
#include "platform/scene/Director.h"

#include <array>

namespace quillomo {
namespace {

using namespace effectId;

constexpr float ROCKET_SCALE = 0.5F;
constexpr std::array SIDE_GLOW_SLOTS{"img_dong", "img_dong_0", "img_dong_1", "img_dong_2", "img_dong_3"};

AnimationNode::EndHandler removingFirst(AnimationNode::EndHandler fun) {
    return [fun = std::move(fun)](AnimationNode& node, const std::string& motion) {
        node.removeFromParent();
        if (fun)
            fun(node, motion);
    };
}

} // namespace

EffectHooks EffectHooks::of(Services& services) {
    // The hooks refer to `services`, which has to outlive them. The call is qualified because a
    // plain `findRow` would name this struct's own member.
    return {[&services](int id) { return quillomo::findRow(services.tables.get<EffectTables>().effect, id); },
            [&services](int soundId) { services.sound.play(soundId); },
            services.settings.platform == PlatformName::Windows};
}

SpecialEffect::SpecialEffect(Director& director, DAO& dao, Dice& dice, EffectHooks hooks)
    : resources_(director.resources()), hooks_(std::move(hooks)), loader_(director, dao, dice) {}

AnimationNode& SpecialEffect::createSkeletonEffect(const EffectParams& params) {
    // From here on `id` counts, not `params.id`, so that the row, the sound and the motion all
    // belong to the armature that stands in for the item's blast.
    const int id = params.id == ITEM_BLAST ? ITEM_BLAST_ARMATURE : params.id;
    const EffectRow* row = findRow(id);
    AnimationNode& node =
        addAnimation(params.target, row ? findAnimation(row->name) : nullptr, params.position, params.z);
    node.onMotionEnd(params.autoRemove ? removingFirst(params.fun) : params.fun);
    // Done before the early return, so a monster whose animation is missing still gets its
    // backdrop.
    addBackdrop(node, id);
    if (row == nullptr || node.data() == nullptr)
        return node;

    playSound(*row);
    if (id >= FIRST_ARMATURE && id <= LAST_ARMATURE) {
        // Armatures pick a motion by index and take no scale or speed from the setup table.
        // armatureMotion(4006) is 2, its place in the list of large bursts; an id outside that
        // list plays motion 0.
        node.play(armatureMotion(id));
    } else {
        // Has to follow addAnimation, which starts the default motion, because the setup may put
        // another motion in its place.
        setUpSkeleton(node, id);
        addBubble(node, id);
    }
    if (id == SIDE_GLOW && !hooks_.isWindows) {
        for (const char* slot : SIDE_GLOW_SLOTS)
            node.setSlotBlend(slot, Blend::Additive);
    }
    return node;
}

void SpecialEffect::addBackdrop(AnimationNode& node, int id) {
    if (id >= FIRST_MONSTER && id <= LAST_MONSTER)
        node.addAt<Sprite>(-1, resources_, "BossBg.png").setName(std::string(BOSS_BG));
}

void SpecialEffect::addBubble(AnimationNode& node, int id) {
    // The bubble is a full effect of its own, made as a child of this node, with its own row and
    // sound. setScale(1) comes last to override the scale that the setup gave it.
    if (id >= FIRST_REWARD_BOX && id <= LAST_REWARD_BOX)
        createSkeletonEffect({.target = node, .id = REWARD_BOX_BUBBLE}).setScale(1);
    else if (id == TRAPPED_BIRD)
        createSkeletonEffect({.target = node, .id = BIRD_BUBBLE}).setScale(1);
}

Node& SpecialEffect::createParticle(const EffectParams& params) {
    const bool isBallBurst = params.id >= FIRST_BALL_BURST && params.id <= LAST_BALL_BURST;
    if (!isBallBurst && params.id < FIRST_ARMATURE)
        return createEmitter(params);
    // The two ranges run in step: FIRST_BALL_BURST + 2 becomes FIRST_BALL_BURST_ARMATURE + 2.
    const int id = isBallBurst ? FIRST_BALL_BURST_ARMATURE + params.id - FIRST_BALL_BURST : params.id;
    return createSkeletonEffect(
        {.target = params.target, .id = id, .position = params.position, .autoRemove = true});
}

ParticleSystem& SpecialEffect::createEmitter(const EffectParams& params) {
    const EffectRow* row = findRow(params.id);
    const auto data = row ? loader_.library().particles(row->name) : nullptr;
    ParticleSystem& system = addParticles(params.target, data, params.position, params.z);
    // Without a row or data the bare system is returned as it is, with no sound, grouping or
    // rocket scale.
    if (row == nullptr || data == nullptr)
        return system;

    playSound(*row);
    system.setGrouped(params.id == ORB);
    if (params.id == ROCKET)
        system.setScale(ROCKET_SCALE);
    return system;
}

AnimationNode& SpecialEffect::quickSkeleton(Node& target, const std::string& name, Vec2 position, int z,
                                            AnimationNode::EndHandler fun) {
    AnimationNode& node = addAnimation(target, findAnimation(name), position, z);
    node.onMotionEnd(std::move(fun));
    return node;
}

AnimationNode& SpecialEffect::quickSkeletonAuto(Node& target, const std::string& name, Vec2 position, int z) {
    AnimationNode& node = quickSkeleton(target, name, position, z, removingFirst({}));
    node.setScale(2);
    return node;
}

ParticleSystem& SpecialEffect::quickParticle(Node& target, const std::string& file, Vec2 position, int z) {
    return addParticles(target, loader_.library().particles(file), position, z);
}

const EffectRow* SpecialEffect::findRow(int id) const {
    const EffectRow* row = hooks_.findRow(id);
    if (row == nullptr)
        logError("The table effect has no row {}", id);
    return row;
}

std::shared_ptr<const AnimationData> SpecialEffect::findAnimation(const std::string& name) {
    // The prefixed name wins if both exist. Either try may load a whole folder on the spot.
    auto data = loader_.animation("effect/" + name);
    if (!data)
        data = loader_.animation(name);
    if (!data)
        logError("The animation {} cannot be built", name);
    return data;
}

void SpecialEffect::playSound(const EffectRow& row) const {
    if (row.sound != 0)
        hooks_.playSound(row.sound);
}

AnimationNode& SpecialEffect::addAnimation(Node& target, std::shared_ptr<const AnimationData> data,
                                           Vec2 position, int z) {
    auto& node = target.addAt<AnimationNode>(z, resources_, std::move(data));
    node.setPosition(position);
    node.play();
    return node;
}

ParticleSystem& SpecialEffect::addParticles(Node& target, std::shared_ptr<const ParticleData> data,
                                            Vec2 position, int z) {
    // The counter is raised before use, so the systems made here are numbered 1, 2, 3 and so on.
    auto& system = target.addAt<ParticleSystem>(z, resources_, std::move(data), ++particleSystemsMade_);
    system.setPosition(position);
    return system;
}

} // namespace quillomo
