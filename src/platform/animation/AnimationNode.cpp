/*
 * Plays motions by counting time in steps and working out poses only for drawing or measuring.
 * Both play overloads check the motion and lead to start, which resets the time and sets the
 * ticker going if it is idle. The ticker calls advance, which wraps a loop or hands over to
 * finishMotion, and that stops or starts the next motion before it calls the end handler. Drawing
 * splits the slots into a still lead, kept as a picture, and the rest, which are drawn from the
 * current pose.
 */
#include "platform/animation/AnimationNode.h"

#include "base/Log.h"
#include "platform/animation/AnimationData.h"
#include "platform/graphics/Renderer.h"
#include "platform/resources/Resources.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quillomo {
namespace {

/// A motion of a whole number of steps ends in the last of them, however the sum was rounded.
constexpr double TIME_TOLERANCE = 1e-5;

} // namespace

AnimationNode::AnimationNode(Resources& resources, std::shared_ptr<const AnimationData> data)
    : data_(std::move(data)) {
    setCascadeOpacity(true);
    // The atlas is asked for only when there is data, so a set atlas_ implies a set data_, as draw
    // assumes. No name is set yet: motion() stays empty until the first play.
    if (data_) {
        atlas_ = resources.picture(data_->picture);
        stillLead_ = data_->stillLead(data_->motions.front());
    }
}

// An index out of range is logged and leaves the present motion running. Without data any index is
// taken.
void AnimationNode::play(int index) {
    if (!data_)
        start(index, "");
    else if (index >= 0 && index < std::ssize(data_->motions))
        start(index, data_->motions[static_cast<std::size_t>(index)].name);
    else
        logError("The animation {} has no motion {}", data_->name, index);
}

void AnimationNode::play(std::string_view motion) {
    if (!data_)
        start(0, std::string(motion));
    else if (hasMotion(motion))
        play(data_->motionIndex(motion));
    else
        logError("The animation {} has no motion \"{}\"", data_->name, motion);
}

void AnimationNode::start(int index, std::string name) {
    motion_ = static_cast<std::size_t>(index);
    motionName_ = std::move(name);
    time_ = 0;
    // Depends on motion_, which therefore has to be set before it.
    stillLead_ = data_ ? data_->stillLead(data_->motions[motion_]) : 0;
    // Zero marks the kept picture as out of date, so the next draw takes a new revision.
    stillRevision_ = 0;
    markChanged();
    // A running ticker is kept when one motion follows another or is started again.
    if (!isPlaying())
        ticker_ = everyStep([this] { advance(STEP_SECONDS); });
}

void AnimationNode::stop() {
    ticker_.stop();
}

void AnimationNode::advance(double seconds) {
    if (!isPlaying())
        return;
    if (!data_) {
        finishMotion(Motion::NONE);
        return;
    }
    const Motion& motion = data_->motions[motion_];
    time_ += seconds * timeScale_;
    markChanged();
    if (time_ < motion.seconds - TIME_TOLERANCE)
        return;
    if (motion.loops) {
        // Keeps the remainder, so that a loop does not drift: 2.1 seconds in a loop of 2 go on at
        // 0.1.
        time_ = std::fmod(time_, motion.seconds);
        return;
    }
    time_ = motion.seconds;
    finishMotion(motion.next);
}

void AnimationNode::finishMotion(int next) {
    // Copied because play(next) overwrites motionName_.
    const std::string finished = motionName_;
    // Done before the handler runs, so that a motion started by the handler is not stopped again.
    if (next == Motion::NONE)
        stop();
    else
        play(next);
    // The handler may replace itself, and may remove the node while no director keeps it.
    const auto self = weak_from_this().lock();
    if (const EndHandler handler = endHandler_)
        handler(*this, finished);
}

AnimationNode& AnimationNode::setTimeScale(double timeScale) {
    timeScale_ = timeScale;
    return *this;
}

void AnimationNode::setSlotBlend(std::string_view slot, Blend blend) {
    if (!data_)
        return;
    // Keeps choices made earlier; new entries are empty and fall back to the slot's own blend.
    blends_.resize(data_->slots.size());
    for (std::size_t i = 0; i < blends_.size(); ++i) {
        if (data_->slots[i].name == slot)
            blends_[i] = blend;
    }
    stillRevision_ = 0;
    markChanged();
}

void AnimationNode::setBlend(Blend blend) {
    blends_.assign(data_ ? data_->slots.size() : 0, blend);
    stillRevision_ = 0;
    markChanged();
}

bool AnimationNode::hasMotion(std::string_view motion) const {
    return data_ && data_->motionIndex(motion) != Motion::NONE;
}

std::vector<BonePose> AnimationNode::pose() const {
    // Needs data_, which the callers make sure of.
    return data_->poseAt(data_->motions[motion_], static_cast<float>(time_));
}

Rect AnimationNode::poseBounds() const {
    if (!data_)
        return {};
    const auto poses = pose();
    Vec2 low(std::numeric_limits<float>::max());
    // The box starts inside out. If no slot is visible it stays so, and the result is an empty
    // Rect.
    Vec2 high = -low;
    for (const Slot& slot : data_->slots) {
        // The transform of such a bone has not been worked out.
        if (poses[slot.bone].alpha <= 0)
            continue;
        const Rect box = poses[slot.bone].transform.apply(slot.box);
        low = glm::min(low, Vec2(box.x, box.y));
        high = glm::max(high, Vec2(box.maxX(), box.maxY()));
    }
    return low.x > high.x ? Rect() : Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

void AnimationNode::draw(Renderer& renderer, const DrawState& state) const {
    if (!atlas_ || state.color.a == 0)
        return;
    const auto poses = pose();
    if (stillLead_ > 0) {
        // Time is not compared, since the motion does not move these slots.
        if (stillRevision_ == 0 || state.transform != stillDrawnWith_.transform ||
            state.color != stillDrawnWith_.color) {
            stillDrawnWith_ = state;
            stillRevision_ = nextRevision();
        }
        renderer.drawStill(stillPicture_, stillRevision_,
                           [&] { drawSlots(renderer, state, poses, 0, stillLead_); });
    }
    drawSlots(renderer, state, poses, stillLead_, data_->slots.size());
}

void AnimationNode::drawSlots(Renderer& renderer, const DrawState& state, const std::vector<BonePose>& poses,
                              std::size_t from, std::size_t to) const {
    SpriteFrame piece = atlas_;
    for (std::size_t i = from; i < to; ++i) {
        const Slot& slot = data_->slots[i];
        const BonePose& bone = poses[slot.bone];
        // Rounds down, so 0.003 of 255 becomes 0 and the slot is skipped, as are the slots of
        // bones whose transform was left out.
        const auto alpha = static_cast<int>(bone.alpha * static_cast<float>(state.color.a));
        if (alpha == 0)
            continue;
        piece.region = atlas_.region.intersection(slot.region);
        renderer.drawFrame(piece, slot.box, state.transform * bone.transform,
                           (slot.tint * state.color).withAlpha(alpha),
                           blends_.empty() ? slot.blend : blends_[i].value_or(slot.blend));
    }
}

} // namespace quillomo
