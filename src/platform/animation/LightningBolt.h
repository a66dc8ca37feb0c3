#pragma once

#include "platform/scene/Node.h"

namespace quillomo {

/// A flickering bolt between two points of its parent, which removes itself after its time.
class LightningBolt : public Node {
public:
    LightningBolt(Vec2 from, Vec2 to, double seconds);

protected:
    void draw(Renderer& renderer, const DrawState& state) const override;

private:
    /// At right angles to the bolt, of length 1.
    [[nodiscard]] Vec2 across() const;
    [[nodiscard]] std::vector<Vec2> path(unsigned strand) const;

    Vec2 from_;
    Vec2 to_;
    float seconds_;
    float age_ = 0;
};

} // namespace quillomo
