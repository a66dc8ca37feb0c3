#pragma once

#include "platform/graphics/SpriteFrame.h"
#include "platform/scene/Node.h"

namespace quillomo {

class Resources;

/// A picture, anchored at its centre and as large as its pixels; `setSize` stretches it.
class Sprite : public Node {
public:
    Sprite(Resources& resources, const std::string& picture);

    /// Also takes the new picture's size, unless it is nine-sliced. An empty name shows nothing.
    void setPicture(const std::string& picture);
    [[nodiscard]] const std::string& picture() const { return picture_; }

    /// Shows only this part of the picture, measured from its upper left corner, and takes that size.
    void setCrop(const Rect& part);
    /// Mirrors the picture in place; the children are not mirrored.
    void setFlipped(bool horizontally, bool vertically = false);
    void setBlend(Blend blend);
    void setFilter(Filter filter);
    [[nodiscard]] Filter filter() const { return filter_; }

    /// Stretches the picture to this size while its corners keep theirs. The corners are a third of the
    /// picture each way unless `corner` is given.
    void setNineSlice(Size size, Size corner = {});

protected:
    void draw(Renderer& renderer, const DrawState& state) const override;

    [[nodiscard]] const SpriteFrame& frame() const { return shown_; }

private:
    void drawSlices(Renderer& renderer, const SpriteFrame& frame, const DrawState& state) const;

    Resources& resources_;
    std::string picture_;
    SpriteFrame whole_;
    SpriteFrame shown_;
    Size corner_;
    Vec2 flip_{1, 1};
    Blend blend_ = Blend::Normal;
    Filter filter_ = Filter::None;
    bool sliced_ = false;
};

} // namespace quillomo
