#pragma once

#include "platform/scene/Node.h"

namespace quillomo {

/// Shows its children, and lets them be touched, only within a rectangle of its own coordinates.
class RectClip : public Node {
public:
    explicit RectClip(const Rect& region) : region_(region) {}

    void setRegion(const Rect& region) {
        region_ = region;
        markChanged();
    }
    [[nodiscard]] Rect contentRect() const override { return region_; }

protected:
    void drawWithChildren(Renderer& renderer, const DrawState& state) const override;
    [[nodiscard]] bool admitsTouch(Vec2 world) const override;

private:
    Rect region_;
};

/// Shows its children only where the pictures of its stencil are more opaque than a threshold (0 to 1) or,
/// if inverted, everywhere else. Touches are not affected.
class StencilClip : public Node {
public:
    StencilClip(float alphaThreshold, bool inverted);

    /// Holds the stencil's pictures, in this node's coordinates. They are never seen, but their actions run.
    [[nodiscard]] Node& stencil() const { return *stencil_; }

protected:
    void drawWithChildren(Renderer& renderer, const DrawState& state) const override;
    [[nodiscard]] bool drawsInParts() const override { return false; }

private:
    std::shared_ptr<Node> stencil_ = std::make_shared<Node>();
    float alphaThreshold_;
    bool inverted_;
};

} // namespace quillomo
