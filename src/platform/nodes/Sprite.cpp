/*
 * Shows a picture as one stretched rectangle or as nine slices. The full frame is kept beside the
 * part shown, so each crop starts from the full picture. The setters store their values and mark
 * the node as changed, while flipping, filtering and slicing are worked out at each drawing. The
 * resources are held by reference and must outlive the sprite.
 */
#include "platform/nodes/Sprite.h"

#include "platform/graphics/Renderer.h"
#include "platform/graphics/Texture.h"
#include "platform/resources/Resources.h"

#include <algorithm>
#include <array>

namespace quillomo {
namespace {

/// The four edges of three slices; corners that do not fit share the length.
std::array<float, 4> sliceEdges(float length, float corner) {
    // For length 10, a corner of 3 gives the edges 0, 3, 7, 10. A corner of 8 is cut to 5 and
    // gives 0, 5, 5, 10, with an empty middle.
    corner = std::min(corner, length / 2);
    return {0, corner, length - corner, length};
}

} // namespace

Sprite::Sprite(Resources& resources, const std::string& picture) : resources_(resources) {
    setAnchor(anchors::CENTRE);
    setPicture(picture);
}

void Sprite::setPicture(const std::string& picture) {
    picture_ = picture;
    whole_ = picture.empty() ? SpriteFrame() : resources_.picture(picture);
    // Ends any earlier crop; flip, blend, filter and slicing stay.
    shown_ = whole_;
    if (!sliced_)
        setSize(shown_.size());
    markChanged();
}

void Sprite::setCrop(const Rect& part) {
    shown_ = whole_.cropped(part);
    setSize(shown_.size());
    markChanged();
}

void Sprite::setFlipped(bool horizontally, bool vertically) {
    flip_ = {horizontally ? -1 : 1, vertically ? -1 : 1};
    markChanged();
}

void Sprite::setNineSlice(Size size, Size corner) {
    sliced_ = true;
    corner_ = corner;
    setSize(size);
    markChanged();
}

void Sprite::setBlend(Blend blend) {
    blend_ = blend;
    markChanged();
}

void Sprite::setFilter(Filter filter) {
    filter_ = filter;
    markChanged();
}

void Sprite::draw(Renderer& renderer, const DrawState& state) const {
    if (!shown_ || shown_.size().isEmpty())
        return;

    DrawState placed = state;
    // Scaling by -1 about the centre takes x to width - x, so the picture stays within its
    // rectangle.
    if (flip_ != Vec2{1, 1})
        placed.transform = state.transform * Transform(size().centre(), flip_, 0, size().centre());

    const SpriteFrame& frame =
        filter_ == Filter::None ? shown_ : shown_.texture->filtered(shown_.region, filter_);
    if (sliced_)
        drawSlices(renderer, frame, placed);
    else
        renderer.drawFrame(frame, Rect(size()), placed.transform, placed.color, blend_);
}

void Sprite::drawSlices(Renderer& renderer, const SpriteFrame& frame, const DrawState& state) const {
    const Size source = frame.size();
    // A 30 by 60 picture without a given corner gets corners of 10 by 20.
    const Size corner = corner_.isEmpty() ? Size(source.width / 3, source.height / 3) : corner_;
    const auto fromX = sliceEdges(source.width, corner.width);
    const auto fromY = sliceEdges(source.height, corner.height);
    // Starts from the source's corner after it was limited, so corners keep their size in pixels
    // unless the target is too small for two of them.
    const auto toX = sliceEdges(size().width, fromX[1]);
    const auto toY = sliceEdges(size().height, fromY[1]);

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect from(fromX[column], fromY[row], fromX[column + 1] - fromX[column],
                            fromY[row + 1] - fromY[row]);
            // Source rows count from the top but the node's y runs upward. In a target 50 high
            // with a corner of 10, row 0 starts at 50 - 10 = 40.
            const Rect to(toX[column], size().height - toY[row + 1], toX[column + 1] - toX[column],
                          toY[row + 1] - toY[row]);
            renderer.drawPiece(frame.cropped(from), to, state.transform, state.color, blend_);
        }
    }
}

} // namespace quillomo
