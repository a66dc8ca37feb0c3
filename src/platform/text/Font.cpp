/*
 * Turns characters of a font file into advances and pictures, and keeps both for reuse. `glyph`
 * has a missing one rendered, trimmed to its ink, widened and blurred as the key asks, and then
 * packed by `store` into rows on a texture page. Measuring and rendering share one face whose size
 * changes, so both get it through `atSize`.
 */
#include "platform/text/Font.h"

#include "platform/graphics/Surface.h"
#include "platform/graphics/Texture.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace quillomo {
namespace {

// Large, so that whole pixels are fine enough: 553 pixels give an advance of 0.553 of the font
// size.
constexpr int MEASURING_SIZE = 1000;
constexpr int PAGE_WIDTH = 1024;
constexpr int PAGE_HEIGHT = 512;
constexpr int MOST_PAGES = 4;
constexpr Color CLEAR_WHITE = WHITE.withAlpha(0);

// The smallest rectangle around all pixels that are not fully transparent. Without any, width and
// height come out negative or zero.
Rect inkOf(const Image& image) {
    int left = image.width(), top = image.height(), right = 0, bottom = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.at(x, y).a == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    return {left, top, right - left, bottom - top};
}

/// Widens the shape with a round pen. The image must have room for that.
Image spread(const Image& image, float radius) {
    // Written to a copy, so that widened pixels are not widened again.
    Image result = image;
    const int reach = static_cast<int>(std::ceil(radius));
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // The rim of the pen fades over one pixel: at radius 1.5, a distance of 2 gives 0.5,
            // or 128 of 256.
            const int strength =
                static_cast<int>(256 * std::clamp(radius + 1 - std::hypot(dx, dy), 0.0, 1.0));
            // The border that is not read keeps the shifted writes inside the image.
            for (int y = reach; strength > 0 && y < image.height() - reach; ++y) {
                const Color* from = image.data() + y * image.width();
                Color* to = &result.at(0, y + dy);
                for (int x = reach; x < image.width() - reach; ++x)
                    to[x + dx].a =
                        std::max(to[x + dx].a, static_cast<std::uint8_t>(from[x].a * strength / 256));
            }
        }
    }
    return result;
}

} // namespace

struct Font::Face {
    explicit Face(const std::string& path) {
        TTF_Init();
        font = TTF_OpenFont(path.c_str(), size);
        if (font)
            TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }

    ~Face() {
        // The font must be closed while the library is still up.
        TTF_CloseFont(font);
        TTF_Quit();
    }

    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    TTF_Font* atSize(int pixels) {
        if (std::exchange(size, pixels) != pixels)
            TTF_SetFontSize(font, pixels);
        return font;
    }

    TTF_Font* font = nullptr;
    int size = MEASURING_SIZE;
};

std::shared_ptr<Font> Font::open(const std::string& path) {
    auto font = std::make_shared<Font>();
    font->face_ = std::make_shared<Face>(path);
    return font->face_->font ? font : nullptr;
}

float Font::advance(char32_t character) {
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) {
        int pixels = 0;
        TTF_GlyphMetrics32(face_->atSize(MEASURING_SIZE), character, nullptr, nullptr, nullptr, nullptr,
                           &pixels);
        entry->second = static_cast<float>(pixels) / MEASURING_SIZE;
    }
    return entry->second;
}

// The reference holds until `store` empties the cache for a later glyph.
const Font::Glyph& Font::glyph(const GlyphKey& key) {
    const auto found = glyphs_.find(key);
    // `rasterise` is done before the entry is added, so emptying the cache on the way does not
    // lose the new glyph.
    return found != glyphs_.end() ? found->second : glyphs_.emplace(key, rasterise(key)).first->second;
}

Font::Glyph Font::rasterise(const GlyphKey& key) {
    TTF_Font* font = face_->atSize(key.size);
    const Image line =
        takeSurface(TTF_RenderGlyph32_Blended(font, key.character, {255, 255, 255, 255})).value_or(Image());
    const Rect ink = inkOf(line);
    if (ink.size().isEmpty())
        return {};

    // Quarters are rounded up to whole pixels: a spread of 5 and a blur of 3 give 2 + 3 + 1 = 6.
    const int margin = (key.spreadQuarters + 3) / 4 + key.blur + 1;
    Image image(static_cast<int>(ink.width) + 2 * margin, static_cast<int>(ink.height) + 2 * margin,
                CLEAR_WHITE);
    image.paste(line.cropped(ink), margin, margin);
    if (key.spreadQuarters > 0)
        image = spread(image, static_cast<float>(key.spreadQuarters) / 4);
    if (key.blur > 0)
        image = image.blurred(key.blur);

    // A glyph that reaches to the left of the pen, or above the line, was moved into the rendered picture.
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, key.character, &left, nullptr, nullptr, &top, nullptr);
    const Vec2 pen(std::max(0, -left), std::max(top, TTF_FontAscent(font)));
    // From the pen on the baseline to the picture's lower left corner, with y up. The margin moves
    // that corner further out.
    return {store(image), Vec2(ink.x - pen.x, pen.y - ink.maxY()) - static_cast<float>(margin)};
}

SpriteFrame Font::store(const Image& image) {
    // What passes this check fits on an empty page.
    if (image.width() > PAGE_WIDTH || image.height() > PAGE_HEIGHT)
        return {};
    // The row is full; the next begins below its tallest picture.
    if (penX_ + image.width() > PAGE_WIDTH) {
        penX_ = 0;
        shelfY_ += std::exchange(shelfHeight_, 0);
    }
    if (!page_ || shelfY_ + image.height() > PAGE_HEIGHT) {
        // The cache is emptied as a fifth page would begin, and counting starts again.
        if (++pageCount_ > MOST_PAGES) {
            glyphs_.clear();
            pageCount_ = 1;
        }
        page_ = std::make_shared<Texture>(Image(PAGE_WIDTH, PAGE_HEIGHT, CLEAR_WHITE));
        penX_ = shelfY_ = shelfHeight_ = 0;
    }

    const Rect region(penX_, shelfY_, image.width(), image.height());
    page_->paste(image, penX_, shelfY_);
    penX_ += image.width();
    shelfHeight_ = std::max(shelfHeight_, image.height());
    return {page_, region};
}

} // namespace quillomo
