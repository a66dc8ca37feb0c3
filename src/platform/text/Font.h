#pragma once

#include "platform/graphics/SpriteFrame.h"

#include <compare>
#include <map>
#include <string>
#include <unordered_map>

namespace quillomo {

class Image;

/// A TrueType font. Its glyphs are rasterised in white as they are needed, onto pages that all labels share.
class Font {
public:
    /// All measures are in pixels.
    struct GlyphKey {
        char32_t character = 0;
        int size = 0;
        /// How far the shape is widened on every side, in quarters of a pixel.
        int spreadQuarters = 0;
        int blur = 0;

        auto operator<=>(const GlyphKey&) const = default;
    };

    struct Glyph {
        /// Empty for a blank.
        SpriteFrame frame;
        /// From the pen, on the baseline, to the picture's lower left corner.
        Vec2 offset{0, 0};
    };

    /// Null for a file that is missing or damaged.
    [[nodiscard]] static std::shared_ptr<Font> open(const std::string& path);

    /// As a share of the font size.
    [[nodiscard]] float advance(char32_t character);
    /// Valid until the next call.
    [[nodiscard]] const Glyph& glyph(const GlyphKey& key);

private:
    struct Face;

    [[nodiscard]] Glyph rasterise(const GlyphKey& key);
    [[nodiscard]] SpriteFrame store(const Image& image);

    std::shared_ptr<Face> face_;
    std::unordered_map<char32_t, float> advances_;
    std::map<GlyphKey, Glyph> glyphs_;
    std::shared_ptr<Texture> page_;
    int pageCount_ = 0;
    int penX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
};

} // namespace quillomo
