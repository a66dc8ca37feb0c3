#pragma once

#include "platform/graphics/SpriteFrame.h"
#include "platform/graphics/StillPicture.h"
#include "platform/scene/Node.h"

#include <optional>

namespace quillomo {

struct AnimationData;
struct BonePose;
class Resources;

/// Plays the motions of one keyframed animation about its origin. It has no size, and its children fade
/// with it. A step only counts time; poses are worked out when the node is drawn.
class AnimationNode : public Node {
public:
    using EndHandler = std::function<void(AnimationNode& node, const std::string& motion)>;

    /// It stands at the start of its first motion until it is played. Without data it shows nothing, and
    /// every motion ends in the next step, so that whatever waits for it goes on.
    AnimationNode(Resources& resources, std::shared_ptr<const AnimationData> data);

    /// Starts a motion from its beginning; index 0 is the default one. An unknown motion is logged.
    void play(int index = 0);
    void play(std::string_view motion);
    /// Holds the present pose and reports no end.
    void stop();
    /// Moves on as if this much time had passed. A playing node does so by itself in every step.
    void advance(double seconds);

    /// Called when a motion has played through; a loop never has. The node then holds its last frame, unless
    /// the motion names another to follow.
    void onMotionEnd(EndHandler handler) { endHandler_ = std::move(handler); }

    AnimationNode& setTimeScale(double timeScale);
    /// Blends the parts of this name, or all parts, in this way instead of as they were authored.
    void setSlotBlend(std::string_view slot, Blend blend);
    void setBlend(Blend blend);

    [[nodiscard]] double timeScale() const { return timeScale_; }
    [[nodiscard]] bool isPlaying() const { return ticker_.isActive(); }
    [[nodiscard]] const std::string& motion() const { return motionName_; }
    [[nodiscard]] bool hasMotion(std::string_view motion) const;
    /// Null for an animation that could not be built.
    [[nodiscard]] const AnimationData* data() const { return data_.get(); }
    /// What the present pose covers, in the node's own coordinates.
    [[nodiscard]] Rect poseBounds() const;

protected:
    void draw(Renderer& renderer, const DrawState& state) const override;

private:
    void start(int index, std::string name);
    void finishMotion(int next);
    [[nodiscard]] std::vector<BonePose> pose() const;
    void drawSlots(Renderer& renderer, const DrawState& state, const std::vector<BonePose>& poses,
                   std::size_t from, std::size_t to) const;

    std::shared_ptr<const AnimationData> data_;
    SpriteFrame atlas_;
    /// By slot; empty while all are as authored.
    std::vector<std::optional<Blend>> blends_;
    EndHandler endHandler_;
    TaskHandle ticker_;
    std::string motionName_;
    std::size_t motion_ = 0;
    double time_ = 0;
    double timeScale_ = 1;
    /// The first slots, which the motion leaves as they are, are drawn through a picture kept of them while
    /// the animation is the first thing drawn, as a backdrop is; it is drawn anew when the motion, the blends
    /// or the place or tint that it is drawn with change.
    std::size_t stillLead_ = 0;
    mutable StillPicture stillPicture_;
    mutable DrawState stillDrawnWith_;
    mutable std::uint64_t stillRevision_ = 0;
};

} // namespace quillomo
