#pragma once

#include "platform/Geometry.h"
#include "platform/scene/Easing.h"
#include "platform/scene/Task.h"

#include <functional>
#include <vector>

namespace quillomo {

/// The description of a timed change to a node. It is a plain value: `Node::runAction` plays a copy, so one
/// action can serve many nodes. The makers are in the namespace `act`.
struct Action {
    enum class Kind { Tween, RemoveSelf, Sequence, Parallel, Repeat };

    /// Applies a progress from 0 to 1.
    using Apply = std::function<void(float)>;

    static constexpr int FOREVER = -1;

    Kind kind = Kind::Tween;
    double seconds = 0;
    Ease ease = Ease::Linear;
    /// Called as a tween begins, so that it starts from what the node is like at that moment.
    std::function<Apply(Node&)> begin;
    std::vector<Action> parts;
    int times = 1;

    /// This action with the easing on each of its tweens.
    [[nodiscard]] Action eased(Ease easing) const;
};

/// Durations are in seconds and may be 0; angles are in degrees, clockwise; opacities run from 0 to 255.
/// Moves, jumps and curves that run together on one node add up.
namespace act {

[[nodiscard]] Action moveTo(double seconds, Vec2 position);
[[nodiscard]] Action moveBy(double seconds, Vec2 offset);
[[nodiscard]] Action jumpTo(double seconds, Vec2 position, float height, int jumps = 1);
[[nodiscard]] Action jumpBy(double seconds, Vec2 offset, float height, int jumps = 1);
[[nodiscard]] Action bezierTo(double seconds, Vec2 control1, Vec2 control2, Vec2 end);
/// A cubic curve whose three points are offsets from where the node stands as it begins.
[[nodiscard]] Action bezierBy(double seconds, Vec2 control1, Vec2 control2, Vec2 end);

[[nodiscard]] Action scaleTo(double seconds, float scale);
[[nodiscard]] Action scaleTo(double seconds, float scaleX, float scaleY);
[[nodiscard]] Action scaleBy(double seconds, float factor);
[[nodiscard]] Action scaleBy(double seconds, float factorX, float factorY);

/// Turns the shorter way round.
[[nodiscard]] Action rotateTo(double seconds, float degrees);
[[nodiscard]] Action rotateBy(double seconds, float degrees);

[[nodiscard]] Action fadeTo(double seconds, float opacity);
[[nodiscard]] Action fadeIn(double seconds);
[[nodiscard]] Action fadeOut(double seconds);
[[nodiscard]] Action tintTo(double seconds, Color color);

/// Hands `apply` a value that runs from `from` to `to`.
[[nodiscard]] Action tween(double seconds, float from, float to, std::function<void(float)> apply);

[[nodiscard]] Action delay(double seconds);
[[nodiscard]] Action call(Callback callback);
[[nodiscard]] Action show();
[[nodiscard]] Action hide();
/// Removes the node. Calls that follow it at once in the same sequence are still made.
[[nodiscard]] Action removeSelf();

[[nodiscard]] Action sequence(std::vector<Action> parts);
[[nodiscard]] Action parallel(std::vector<Action> parts);
[[nodiscard]] Action repeat(Action action, int times);
[[nodiscard]] Action forever(Action action);

} // namespace act

} // namespace quillomo
