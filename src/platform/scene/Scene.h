#pragma once

#include "platform/graphics/StillPicture.h"
#include "platform/scene/Node.h"

#include <optional>

namespace quillomo {

/// The root of a screen. Its size is that of the visible canvas when it is made, and stays so.
///
/// What it draws first and has not changed since the last frame, such as a backdrop, or all that lies under
/// a dialog, is drawn into a picture that the frames after copy for as long as it stays so.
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
    /// Draws the children, and those below the cover within it.
    void drawCovered(Renderer& renderer, const DrawState& state) const;

    struct Cover {
        Rect open;
        int depth = 0;
    };
    std::optional<Cover> cover_;
    mutable StillPicture still_;
};

} // namespace quillomo
