#pragma once

#include "platform/graphics/SpriteFrame.h"

#include <string>
#include <vector>

namespace quillomo {

enum class Channel { X, Y, Rotation, ScaleX, ScaleY, Alpha };

enum class KeyEase { Smooth, Linear, In, Out, Snap, Back, Bounce, Elastic, Step };

struct Keyframe {
    float time = 0;
    float value = 0;
    /// Of the way to this key.
    KeyEase ease = KeyEase::Smooth;
};

struct Wave {
    float centre = 0;
    float amplitude = 0;
    float period = 1;
    /// In cycles; a wave with a phase is late.
    float phase = 0;
};

/// How one channel of one bone changes in a motion: by its keys or, if it has none, by its wave.
struct Track {
    std::size_t bone = 0;
    Channel channel = Channel::X;
    float delay = 0;
    std::vector<Keyframe> keys;
    Wave wave;

    [[nodiscard]] float valueAt(float time) const;
};

struct Motion {
    static constexpr int NONE = -1;

    std::string name;
    float seconds = 0;
    bool loops = false;
    /// The index of the motion that follows this one.
    int next = NONE;
    std::vector<Track> tracks;
};

/// A joint at rest, in its parent's coordinates.
struct Bone {
    /// Comes before this bone. The first bone is the root, and its own parent.
    std::size_t parent = 0;
    Vec2 position{0, 0};
    /// Turns the bone together with the directions in which its tracks move it.
    float heading = 0;
    float rotation = 0;
    Vec2 scale{1, 1};
    float alpha = 1;
};

/// A piece of the atlas, carried by a bone.
struct Slot {
    std::string name;
    std::size_t bone = 0;
    /// In pixels of the atlas.
    Rect region;
    /// In the bone's coordinates.
    Rect box;
    Color tint;
    Blend blend = Blend::Normal;
};

struct BonePose {
    /// From the bone's coordinates to the animation's.
    Transform transform;
    float alpha = 1;
};

struct AnimationData {
    std::string name;
    std::string picture;
    std::vector<Bone> bones;
    /// In the order of painting.
    std::vector<Slot> slots;
    /// Never empty.
    std::vector<Motion> motions;

    /// `Motion::NONE` when there is no such motion.
    [[nodiscard]] int motionIndex(std::string_view motion) const;
    /// By bone. The transform of a bone without alpha is not worked out.
    [[nodiscard]] std::vector<BonePose> poseAt(const Motion& motion, float time) const;
    /// How many of the first slots, in the order of painting, the motion leaves as they are throughout.
    [[nodiscard]] std::size_t stillLead(const Motion& motion) const;
};

} // namespace quillomo
