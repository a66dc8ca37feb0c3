#pragma once

#include "platform/graphics/SpriteFrame.h"
#include "platform/scene/Node.h"

namespace quillomo {

class Resources;

/// A picture, centred on the node's origin, that flies apart in square fragments and then removes itself.
class ShatterSprite : public Node {
public:
    static constexpr double SECONDS = 2;

    /// The fragments have the side `sideLen`; the nearest of them swell to `initScale` as they fly off.
    ShatterSprite(Resources& resources, const std::string& picture, float sideLen, float initScale);

protected:
    void draw(Renderer& renderer, const DrawState& state) const override;

private:
    void drawFragment(Renderer& renderer, const DrawState& state, const Rect& part, unsigned number) const;

    SpriteFrame picture_;
    float side_;
    float nearestScale_;
    float progress_ = 0;
};

} // namespace quillomo
