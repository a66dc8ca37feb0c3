/*
 * Builds `Action` values, which change nothing until they are played. A tween's `begin` reads the
 * node's state at that moment and returns the function that applies a progress to it. Movements
 * are built on `follow` and add up; scale, rotation and opacity go through `change`, which writes
 * absolute values, so of two that run together the one applied last shows. Groups and repeats only
 * carry their parts and leave the playing to whoever runs them.
 */
#include "platform/scene/Action.h"

#include "platform/scene/Node.h"

#include <cmath>

namespace quillomo {

Action Action::eased(Ease easing) const {
    Action copy = *this;
    copy.ease = easing;
    // Parts are eased one by one down the tree, so each tween in a sequence speeds up and slows
    // down by itself. An easing that a part already had is replaced.
    for (Action& part : copy.parts)
        part = part.eased(easing);
    return copy;
}

namespace act {
namespace {

/// The offset from the start at a progress, given where the node stood at the start.
using Path = std::function<Vec2(Vec2 start, float progress)>;

Action follow(double seconds, Path path) {
    return {.seconds = seconds, .begin = [path = std::move(path)](Node& node) -> Action::Apply {
                const Vec2 start = node.position();
                // `last` is where this action put the node, so any difference is someone else's
                // movement and goes into `base`. Two moves by 10 and 20 begun together from 0
                // stand at 15 halfway and end at 30. A `moveTo` whose node is pushed by 3 on the
                // way likewise ends 3 past its position. The function refers to the node without
                // owning it, so it must not outlive it.
                return [&node, path, start, base = start, last = start](float progress) mutable {
                    base += node.position() - last; // Whatever else has moved the node is kept.
                    last = base + path(start, progress);
                    node.setPosition(last);
                };
            }};
}

/// Runs a property from its value at the start to what `target` makes of that.
template <typename Get, typename Target, typename Set>
Action change(double seconds, Get get, Target target, Set set) {
    return {.seconds = seconds, .begin = [=](Node& node) -> Action::Apply {
                const auto from = std::invoke(get, node);
                return [&node, set, from, to = target(from)](float progress) {
                    // At the end the target itself is set, as the sum could miss it by a rounding
                    // error.
                    std::invoke(set, node, progress == 1 ? to : from + (to - from) * progress);
                };
            }};
}

void applyScale(Node& node, Vec2 scale) {
    node.setScale(scale.x, scale.y);
}

// Each jump is a parabola that peaks at `height` when `phase` is 0.5. With 2 jumps of height 40,
// progress 0.25 gives phase 0.5: 40 up and a quarter of the way along. At progress 1 the phase is
// 0, so the node lands.
Vec2 hop(Vec2 offset, float height, int jumps, float progress) {
    const float phase = std::fmod(progress * static_cast<float>(jumps), 1.F);
    return offset * progress + Vec2{0, height * 4 * phase * (1 - phase)};
}

// A cubic Bézier curve that starts at the origin, which is why there is no term for the first
// point.
Vec2 curve(Vec2 control1, Vec2 control2, Vec2 end, float t) {
    const float u = 1 - t;
    return 3 * t * u * u * control1 + 3 * t * t * u * control2 + t * t * t * end;
}

// The effect happens in `begin`; the empty function returned says that there is no progress to
// apply.
Action atOnce(std::function<void(Node&)> effect) {
    return {.begin = [effect = std::move(effect)](Node& node) {
        effect(node);
        return Action::Apply();
    }};
}

} // namespace

Action moveTo(double seconds, Vec2 position) {
    return follow(seconds, [=](Vec2 start, float t) { return (position - start) * t; });
}

Action moveBy(double seconds, Vec2 offset) {
    return follow(seconds, [=](Vec2, float t) { return offset * t; });
}

Action jumpTo(double seconds, Vec2 position, float height, int jumps) {
    return follow(seconds, [=](Vec2 start, float t) { return hop(position - start, height, jumps, t); });
}

Action jumpBy(double seconds, Vec2 offset, float height, int jumps) {
    return follow(seconds, [=](Vec2, float t) { return hop(offset, height, jumps, t); });
}

Action bezierTo(double seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    // The points are positions here, but `follow` wants offsets, so the start is taken from each.
    return follow(seconds, [=](Vec2 start, float t) {
        return curve(control1 - start, control2 - start, end - start, t);
    });
}

Action bezierBy(double seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return follow(seconds, [=](Vec2, float t) { return curve(control1, control2, end, t); });
}

Action scaleTo(double seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(double seconds, float scaleX, float scaleY) {
    const auto target = [=](Vec2) { return Vec2{scaleX, scaleY}; };
    return change(seconds, &Node::scale, target, applyScale);
}

Action scaleBy(double seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}

Action scaleBy(double seconds, float factorX, float factorY) {
    const auto target = [=](Vec2 from) { return from * Vec2{factorX, factorY}; };
    return change(seconds, &Node::scale, target, applyScale);
}

Action rotateTo(double seconds, float degrees) {
    // `std::remainder` gives a turn between -180 and 180. From 350 to 10 it is 20, so the rotation
    // runs on to 370 instead of back through 340 degrees.
    const auto target = [=](float from) { return from + std::remainder(degrees - from, 360.F); };
    return change(seconds, &Node::rotation, target, &Node::setRotation);
}

Action rotateBy(double seconds, float degrees) {
    const auto target = [=](float from) { return from + degrees; };
    return change(seconds, &Node::rotation, target, &Node::setRotation);
}

Action fadeTo(double seconds, float opacity) {
    const auto target = [=](float) { return opacity; };
    return change(seconds, &Node::opacity, target, &Node::setOpacity);
}

Action fadeIn(double seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(double seconds) {
    return fadeTo(seconds, 0);
}

Action tintTo(double seconds, Color color) {
    return {.seconds = seconds, .begin = [color](Node& node) -> Action::Apply {
                return [&node, color, from = node.color()](float t) { node.setColor(mix(from, color, t)); };
            }};
}

Action tween(double seconds, float from, float to, std::function<void(float)> apply) {
    return {.seconds = seconds, .begin = [from, to, apply = std::move(apply)](Node&) -> Action::Apply {
                return [=](float t) { apply(std::lerp(from, to, t)); };
            }};
}

// A tween without a `begin`: it takes up time and touches nothing.
Action delay(double seconds) {
    return {.seconds = seconds};
}

Action call(Callback callback) {
    return atOnce([callback = std::move(callback)](Node&) {
        if (callback)
            callback();
    });
}

Action show() {
    return atOnce([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return atOnce([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return {.kind = Action::Kind::RemoveSelf};
}

Action sequence(std::vector<Action> parts) {
    return {.kind = Action::Kind::Sequence, .parts = std::move(parts)};
}

Action parallel(std::vector<Action> parts) {
    return {.kind = Action::Kind::Parallel, .parts = std::move(parts)};
}

Action repeat(Action action, int times) {
    return {.kind = Action::Kind::Repeat, .parts = {std::move(action)}, .times = times};
}

Action forever(Action action) {
    return repeat(std::move(action), Action::FOREVER);
}

} // namespace act

} // namespace quillomo
