#pragma once

#include "platform/graphics/SpriteFrame.h"

#include <map>
#include <string>

namespace quillomo {

class Resources;

/// A font of pictures on one page, in the text form of the ".fnt" format.
class BitmapFont {
public:
    struct Glyph {
        SpriteFrame frame;
        /// From the pen, at the top of the line, to the picture's upper left corner; y points down.
        Vec2 offset{0, 0};
        float advance = 0;
    };

    /// Null for a file that is missing or damaged.
    [[nodiscard]] static std::shared_ptr<const BitmapFont> load(Resources& resources,
                                                                const std::string& name);

    [[nodiscard]] float lineHeight() const { return lineHeight_; }
    [[nodiscard]] const Glyph* glyph(char32_t character) const;

private:
    float lineHeight_ = 0;
    std::map<char32_t, Glyph> glyphs_;
};

} // namespace quillomo
