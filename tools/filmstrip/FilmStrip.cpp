/*
 * Lays out frames as live nodes: each is a clipped cell with a stage of its own, on which an
 * animation is posed or a particle system is run up to that frame's moment. addRows() sends a name
 * to the particles or to the matching animations, and both ways end in addRow(), which scales the
 * view to the cell. `height_` is the shared state: it grows with each row and tells where the next
 * one goes.
 */
#include "filmstrip/FilmStrip.h"

#include "base/Log.h"
#include "platform/animation/AnimationData.h"
#include "platform/animation/AnimationLibrary.h"
#include "platform/animation/AnimationNode.h"
#include "platform/animation/ParticleData.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/nodes/Clipping.h"
#include "platform/nodes/ColorLayer.h"
#include "platform/text/Label.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace quillomo {
namespace {

constexpr float TITLE_HEIGHT = 18;
constexpr float GAP = 2;
// The limit on a frame's height, as a multiple of its width.
constexpr float TALLEST_FRAME = 1.7F;
constexpr Color BACKDROP_TOP = Color::hex(0x7fa4c4);
constexpr Color BACKDROP_BOTTOM = Color::hex(0x4d7a66);
constexpr Rect PARTICLE_VIEW{-220, -220, 440, 440};
constexpr float LONGEST_PARTICLE_FILM = 1.5F;
/// An emitter that only trickles is shown on a circle, since the game moves most of those.
constexpr float ORBIT_RADIUS = 120;
// A full circle takes about 70 steps, 2 pi / 0.09.
constexpr float ORBIT_RADIANS_PER_STEP = 0.09F;

AnimationNode& addPose(Node& stage, Resources& resources, const std::shared_ptr<const AnimationData>& data,
                       const Motion& motion, double progress) {
    auto& node = stage.add<AnimationNode>(resources, data);
    node.play(motion.name);
    // `progress` is a share of the motion: 0.25 of a motion of 2 seconds poses the node at 0.5
    // seconds.
    node.advance(progress * motion.seconds);
    node.stop();
    // The root bone undoes the scale that the game gives the node.
    if (!data->bones.empty())
        node.setScale(1 / data->bones.front().scale.x);
    return node;
}

} // namespace

FilmStrip::FilmStrip(Resources& resources, AnimationLibrary& library, float width, int frames)
    : resources_(resources), library_(library), frameWidth_(width / static_cast<float>(frames)),
      frames_(frames) {}

void FilmStrip::addRows(const std::string& name) {
    if (name.ends_with(".plist")) {
        addParticles(name);
        return;
    }
    // Each row adds to the height, so a height that is unchanged after the loop means that no row
    // came of the name.
    const float before = height_;
    for (const auto& [animation, folder] : library_.folders()) {
        // A name fits an animation's full name, its name without "effect/", or the end of its
        // folder's path, in which case every animation of that folder gets its rows.
        if (animation != name && animation != "effect/" + name && !folder.ends_with('/' + name))
            continue;
        library_.load(AnimationFiles::in(folder));
        if (const auto data = library_.find(animation)) {
            for (const Motion& motion : data->motions)
                addMotion(data, motion);
        }
    }
    if (height_ == before)
        logError("There is no animation {}", name);
}

void FilmStrip::addMotion(const std::shared_ptr<const AnimationData>& data, const Motion& motion) {
    // Both corners start at the origin, so the box takes in the node's own origin even if the
    // poses lie to one side of it. The moments sampled are those that addRow() draws, which gives
    // all frames of a row one scale that fits each pose.
    Vec2 low{0, 0};
    Vec2 high{0, 0};
    for (int frame = 0; frame < frames_; ++frame) {
        Node scratch;
        const auto& node = addPose(scratch, resources_, data, motion, (frame + 0.5) / frames_);
        const Rect box = node.transformToParent().apply(node.poseBounds());
        low = glm::min(low, Vec2(box.x, box.y));
        high = glm::max(high, Vec2(box.maxX(), box.maxY()));
    }
    // The lambda may hold references to locals because addRow() calls it before it returns and
    // does not keep it.
    addRow(data->name + ": " + motion.name, {low.x, low.y, high.x - low.x, high.y - low.y},
           [&](Node& stage, double progress) { addPose(stage, resources_, data, motion, progress); });
}

void FilmStrip::addParticles(const std::string& file) {
    const auto data = library_.particles(file);
    if (!data)
        return;
    // The film lasts until the last emitter's particles can be gone, within the limit: a delay of
    // 0.2, a duration of 0.5 and a life of 1 make 1.7, which is cut to 1.5.
    float seconds = 0;
    for (const EmitterData& emitter : data->emitters)
        seconds = std::max(seconds, emitter.delay + emitter.duration + emitter.life.to);
    seconds = std::min(seconds, LONGEST_PARTICLE_FILM);
    // One emitter without a positive rate, or with an area 60 or more wide, keeps the whole system
    // at the centre.
    const bool orbits = std::ranges::all_of(data->emitters, [](const EmitterData& each) {
        return each.rate > 0 && each.area.x < ORBIT_RADIUS / 2;
    });

    addRow(file, PARTICLE_VIEW, [&](Node& stage, double progress) {
        auto& system = stage.add<ParticleSystem>(resources_, data);
        system.setRemovesItself(false);
        system.stopAllTimers();
        // Each frame runs its own system from the first step. The position is set before each
        // advance, so particles are born along the circle and leave a trail.
        for (int step = 0; step < progress * seconds * STEPS_PER_SECOND; ++step) {
            const float angle = static_cast<float>(step) * ORBIT_RADIANS_PER_STEP;
            system.setPosition(Vec2(std::cos(angle), std::sin(angle)) * (orbits ? ORBIT_RADIUS : 0));
            system.advance();
        }
    });
}

void FilmStrip::addRow(const std::string& title, const Rect& view, const FrameMaker& makeFrame) {
    const float width = frameWidth_ - GAP;
    // Shrinks but never enlarges. In a cell 158 wide, a view of 440 x 440 gets min(1, 158 / 440,
    // 268.6 / 440), about 0.36.
    const float scale = std::min({1.0F, width / view.width, width * TALLEST_FRAME / view.height});
    const Size size(width, std::ceil(view.height * scale));
    // The height grows before a thing is placed, since y points up and -height_ is then that
    // thing's bottom edge.
    height_ += TITLE_HEIGHT;
    add<Label>(resources_, fmt::format("{} ({:.0f} x {:.0f})", title, view.width, view.height),
               TextStyle{.size = 13})
        .setAnchor(anchors::BOTTOM_LEFT)
        .setPosition(GAP, -height_);
    height_ += size.height;

    for (int frame = 0; frame < frames_; ++frame) {
        auto& clip = add<RectClip>(Rect(size));
        clip.setPosition(frameWidth_ * static_cast<float>(frame), -height_);
        clip.add<GradientLayer>(BACKDROP_TOP, BACKDROP_BOTTOM, size);
        // Brings the view's centre to the cell's centre. The stage's scale does not apply to its
        // own position, so the view's centre is scaled here.
        makeFrame(clip.add().setScale(scale).setPosition(size.centre() - view.centre() * scale),
                  (frame + 0.5) / frames_);
    }
}

} // namespace quillomo
