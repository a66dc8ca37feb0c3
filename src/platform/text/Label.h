#pragma once

#include "platform/text/TextNode.h"

#include <optional>

namespace quillomo {

class Font;
class Resources;

struct TextOutline {
    Color color = BLACK;
    float width = 0;
};

struct TextShadow {
    Color color = BLACK;
    Vec2 offset{2, -2};
    float blur = 0;
};

struct TextStyle {
    float size = 24;
    Color color = WHITE;
    TextOutline outline;
    std::optional<TextShadow> shadow;
    std::optional<Color> glow;
    /// Above 0, the label has this width and longer lines are broken.
    float wrapWidth = 0;
    TextAlign align = TextAlign::Left;
    /// Points between neighbouring characters of a line.
    float letterSpacing = 0;
    /// Empty for the default font.
    std::string font;
};

/// Text in a TrueType font, sharp at any size of window. A line is 1.2 times the font size high; outline,
/// shadow and glow reach beyond the label's size.
class Label : public TextNode {
public:
    Label(Resources& resources, std::string text, TextStyle style = {});

    void setStyle(TextStyle style);
    [[nodiscard]] const TextStyle& style() const { return style_; }

protected:
    void layOut() final;
    void draw(Renderer& renderer, const DrawState& state) const override;

private:
    struct PlacedGlyph {
        char32_t character;
        /// On the baseline.
        Vec2 origin;
    };

    struct Pass;

    void drawPass(Renderer& renderer, const DrawState& state, const Pass& pass) const;

    Resources& resources_;
    TextStyle style_;
    std::shared_ptr<Font> font_;
    std::vector<PlacedGlyph> glyphs_;
};

} // namespace quillomo
