/*
 * Works out where the bones of an animation stand at a given time. A track gives one number for
 * one channel of one bone, a BoneChange gathers these numbers for its bone, and poseAt then joins
 * each visible bone to its parent's pose. Nothing is kept between calls. The single passes over
 * the bones in poseAt and stillLead rely on parents coming before their children.
 */
#include "platform/animation/AnimationData.h"

#include "platform/scene/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quillomo {
namespace {

constexpr float FULL_TURN = 2 * std::numbers::pi_v<float>;

/// A fall and three ever lower hops, each a parabola.
float bounce(float progress) {
    constexpr float SPAN = 2.75F;
    const float x = progress * SPAN;
    const auto hop = [x](float top, float halfWidth) {
        // Equals 1 where x is halfWidth away from top, so neighbouring hops meet without a jump.
        // The dips between them reach 0.75, 0.9375 and 0.984375.
        return 1 + (x - top) * (x - top) - halfWidth * halfWidth;
    };
    if (x < 1)
        return hop(0, 1);
    if (x < 2)
        return hop(1.5F, 0.5F);
    return x < 2.5F ? hop(2.25F, 0.25F) : hop(2.625F, 0.125F);
}

float eased(KeyEase ease, float progress) {
    const float rest = 1 - progress;
    switch (ease) {
    case KeyEase::Smooth:
        return applyEase(Ease::SineInOut, progress);
    case KeyEase::Linear:
        return progress;
    case KeyEase::In:
        return progress * progress;
    case KeyEase::Out:
        return 1 - rest * rest;
    case KeyEase::Snap:
        return 1 - rest * rest * rest * rest;
    case KeyEase::Back:
        return applyEase(Ease::BackOut, progress);
    case KeyEase::Bounce:
        return bounce(progress);
    case KeyEase::Elastic:
        // Three full swings that die away around 1. At a progress of 1/6 the result is about 1.58,
        // so values can overshoot their key.
        return 1 - rest * rest * rest * std::cos(3 * FULL_TURN * progress);
    case KeyEase::Step:
        // Holds the earlier key's value until the time of this key is reached.
        break;
    }
    return 0;
}

/// What the tracks make of a bone at rest.
struct BoneChange {
    Vec2 offset{0, 0};
    float rotation = 0;
    Vec2 scale{1, 1};
    float alpha = 1;

    void set(Channel channel, float value) {
        switch (channel) {
        case Channel::X:
            offset.x = value;
            break;
        case Channel::Y:
            offset.y = value;
            break;
        case Channel::Rotation:
            rotation = value;
            break;
        case Channel::ScaleX:
            scale.x = value;
            break;
        case Channel::ScaleY:
            scale.y = value;
            break;
        case Channel::Alpha:
            // Eases and waves can overshoot, and an alpha has to stay between 0 and 1.
            alpha = std::clamp(value, 0.0F, 1.0F);
            break;
        }
    }
};

Transform localTransform(const Bone& bone, const BoneChange& change) {
    const Vec2 offset =
        bone.heading == 0 ? change.offset : Transform({0, 0}, {1, 1}, bone.heading).apply(change.offset);
    return {bone.position + offset, bone.scale * change.scale,
            bone.heading + bone.rotation + change.rotation};
}

} // namespace

float Track::valueAt(float time) const {
    // A period of 2 and a phase of 0.25 put the first crest at time 1 instead of 0.5.
    if (keys.empty())
        return wave.centre + wave.amplitude * std::sin(FULL_TURN * (time / wave.period - wave.phase));
    const Keyframe* from = keys.data();
    const Keyframe* last = from + keys.size() - 1;
    if (time < from->time)
        return from->value;
    // Stops at the last key that is not later than the time. Of keys at the same time the last one
    // counts, which makes a jump and keeps the divisor below above zero.
    while (from != last && from[1].time <= time)
        ++from;
    if (from == last)
        return last->value;
    const Keyframe& to = from[1];
    return from->value +
           (to.value - from->value) * eased(to.ease, (time - from->time) / (to.time - from->time));
}

int AnimationData::motionIndex(std::string_view motion) const {
    const auto found = std::ranges::find(motions, motion, &Motion::name);
    return found == motions.end() ? Motion::NONE : static_cast<int>(found - motions.begin());
}

std::vector<BonePose> AnimationData::poseAt(const Motion& motion, float time) const {
    std::vector<BoneChange> changes(bones.size());
    // A track's alpha replaces the bone's own, while its offset, rotation and scale are added to
    // or multiplied with the pose at rest.
    for (std::size_t i = 0; i < bones.size(); ++i)
        changes[i].alpha = bones[i].alpha;
    for (const Track& track : motion.tracks) {
        float own = time - track.delay;
        // The floor also wraps negative times: 0.2 with a delay of 0.5 in a loop of 2 seconds
        // becomes 1.7.
        if (motion.loops)
            own -= motion.seconds * std::floor(own / motion.seconds);
        changes[track.bone].set(track.channel, track.valueAt(own));
    }

    std::vector<BonePose> poses(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        // The root is its own parent and so starts from a default pose. Children of a bone without
        // alpha have none either, so the transform left out is never built upon.
        const BonePose& parent = poses[bones[i].parent];
        poses[i].alpha = parent.alpha * changes[i].alpha;
        if (poses[i].alpha > 0)
            poses[i].transform = parent.transform * localTransform(bones[i], changes[i]);
    }
    return poses;
}

std::size_t AnimationData::stillLead(const Motion& motion) const {
    std::vector<bool> moved(bones.size(), false);
    for (const Track& track : motion.tracks)
        moved[track.bone] = true;
    // A bone moves with its parent even if it has no track, and one pass carries this down to the
    // last descendant.
    for (std::size_t i = 0; i < bones.size(); ++i)
        moved[i] = moved[i] || moved[bones[i].parent];
    const auto firstMoved = std::ranges::find_if(slots, [&](const Slot& slot) { return moved[slot.bone]; });
    return static_cast<std::size_t>(firstMoved - slots.begin());
}

} // namespace quillomo
