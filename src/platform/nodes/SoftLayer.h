#pragma once

#include "platform/scene/Node.h"

namespace quillomo {

/// Holds soft, passing effects. While the frames are busy, as when many blasts overlap, they cost less: they
/// are drawn at a lower resolution, and those of one depth that share a picture are drawn together, whatever
/// their order of adding, so that they are one draw call. It holds no stencil clip, whose pixels it could not
/// put back.
class SoftLayer : public Node {
protected:
    void drawWithChildren(Renderer& renderer, const DrawState& state) const override;
    [[nodiscard]] bool drawsInParts() const override { return false; }

private:
    void drawByPicture(Renderer& renderer, const DrawState& state) const;
};

} // namespace quillomo
