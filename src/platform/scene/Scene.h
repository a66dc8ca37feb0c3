#pragma once

#include "platform/scene/Node.h"

#include <optional>

namespace quillomo {

/// The root of a screen. Its size is that of the visible canvas when it is made, and stays so.
class Scene : public Node {
public:
    explicit Scene(Director& director);

    /// Opaque pictures at `depth` and above cover the scene outside `open`, a rectangle of its own, so while
    /// the scene stands where it was laid out, what lies below them is drawn only within it. Touches are not
    /// affected.
    void coverOutside(const Rect& open, int depth);

protected:
    void drawWithChildren(Renderer& renderer, const DrawState& state) const override;

private:
    struct Cover {
        Rect open;
        int depth = 0;
    };
    std::optional<Cover> cover_;
};

} // namespace quillomo
