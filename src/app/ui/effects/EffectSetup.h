#pragma once

namespace quillomo {

class AnimationNode;

/// Gives a skeletal effect that has just been started the scale, speed, offset and fade of its id.
void setUpSkeleton(AnimationNode& node, int id);

/// The index of the motion that an armature effect plays.
[[nodiscard]] int armatureMotion(int id);

} // namespace quillomo
