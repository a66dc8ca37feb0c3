/*
 * Lays out a line of text whenever its font is set, keeping only the characters that the font has,
 * and draws these from left to right with a moving pen.
 */
#include "platform/text/BitmapLabel.h"

#include "base/Utf8.h"
#include "platform/graphics/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/text/BitmapFont.h"

namespace quillomo {

BitmapLabel::BitmapLabel(Resources& resources, std::string text, std::string font)
    : TextNode(std::move(text)), resources_(resources) {
    setFont(std::move(font));
}

void BitmapLabel::setFont(std::string font) {
    fontName_ = std::move(font);
    font_ = resources_.bitmapFont(fontName_);
    layOut();
}

void BitmapLabel::layOut() {
    // Marked here because another text may have the same size, and `setSize` would then report no
    // change.
    markChanged();
    characters_.clear();
    if (!font_)
        return;

    float width = 0;
    for (const char32_t character : decodeUtf8(text())) {
        if (const BitmapFont::Glyph* glyph = font_->glyph(character)) {
            characters_ += character;
            width += glyph->advance;
        } else {
            resources_.reportUnusable(fontName_ + " for '" + encodeUtf8({&character, 1}) + "'");
        }
    }
    setSize({width, font_->lineHeight()});
}

void BitmapLabel::draw(Renderer& renderer, const DrawState& state) const {
    float pen = 0;
    for (const char32_t character : characters_) {
        // Never null, since `layOut` kept only characters with a glyph.
        const auto& [frame, offset, advance] = *font_->glyph(character);
        const Size extent = frame.size();
        // Offsets point down, the node's y up: with a line of 40, an offset of 5 and a height of
        // 20, the bottom is at 15.
        const Rect target(pen + offset.x, font_->lineHeight() - offset.y - extent.height, extent.width,
                          extent.height);
        renderer.drawFrame(frame, target, state.transform, state.color);
        pen += advance;
    }
}

} // namespace quillomo
