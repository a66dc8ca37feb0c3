/*
 * Breaks a UTF-8 text into lines, places its glyphs and draws them in tinted layers. A change of
 * text or style runs layOut, which stores characters and baseline positions in points, so drawing
 * measures nothing again. draw repeats these glyphs for shadow, glow, outline and fill. The
 * screen's resolution enters only in drawPass, which picks the pixel size asked of the font.
 */
#include "platform/text/Label.h"

#include "base/Numbers.h"
#include "base/Utf8.h"
#include "platform/graphics/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/text/Font.h"

#include <algorithm>
#include <cmath>

namespace quillomo {
namespace {

// As shares of the font size.
constexpr float LINE_HEIGHT = 1.2F;
constexpr float BASELINE = 0.22F;
constexpr float GLOW_REACH = 0.15F;

constexpr char32_t FIRST_WIDE_CHARACTER = 0x2E80;
constexpr std::u32string_view NEVER_FIRST = U"，。、！？：；）》」』”’…～,.!?:;)%";
constexpr std::u32string_view NEVER_LAST = U"（《「『“‘(";

bool mayBreakBetween(char32_t before, char32_t after) {
    // These lists win over the rule below: an opening bracket stays with what follows it and
    // closing punctuation with what precedes it, even next to a wide character.
    if (NEVER_FIRST.find(after) != NEVER_FIRST.npos || NEVER_LAST.find(before) != NEVER_LAST.npos)
        return false;
    return before == U' ' || before >= FIRST_WIDE_CHARACTER || after >= FIRST_WIDE_CHARACTER;
}

/// How many characters at the start of the text make the next line.
std::size_t lineLength(std::u32string_view text, Font& font, const TextStyle& style) {
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'\n')
            return i;
        if (i > 0 && mayBreakBetween(text[i - 1], text[i]))
            lastBreak = i;
        width += font.advance(text[i]) * style.size + (i > 0 ? style.letterSpacing : 0);
        // The first character is taken however narrow the wrap width is, so breakLines moves on
        // with each turn. With no allowed break, a long word is cut where it overflows. The half
        // point absorbs rounding in the sum.
        if (i > 0 && style.wrapWidth > 0 && width > style.wrapWidth + 0.5F)
            return lastBreak > 0 ? lastBreak : i;
    }
    return text.size();
}

std::vector<std::u32string_view> breakLines(std::u32string_view text, Font& font, const TextStyle& style) {
    std::vector<std::u32string_view> lines;
    // Runs at least once, so an empty text still gives one empty line. A newline at the very end
    // adds no further line.
    do {
        lines.push_back(text.substr(0, lineLength(text, font, style)));
        text.remove_prefix(lines.back().size());
        if (text.starts_with(U'\n'))
            text.remove_prefix(1);
    } while (!text.empty());
    return lines;
}

/// A label that is being scaled is rasterised at a few sizes only.
float rasterScale(float stretch) {
    constexpr float SIZES_PER_DOUBLING = 3;
    // Steps of a third of a doubling give seven sizes from 0.5 to 2. Rounding goes up, but the 0.1
    // keeps a stretch just above a step on that step: 1.02 gives 1, while 1.1 gives about 1.26.
    return std::exp2(std::ceil(std::log2(std::clamp(stretch, 0.5F, 2.F)) * SIZES_PER_DOUBLING - 0.1F) /
                     SIZES_PER_DOUBLING);
}

} // namespace

/// One drawing of all the glyphs. The measures are in points.
struct Label::Pass {
    Color color;
    float spread = 0;
    float blur = 0;
    Vec2 offset{0, 0};
};

Label::Label(Resources& resources, std::string text, TextStyle style)
    : TextNode(std::move(text)), resources_(resources) {
    setStyle(std::move(style));
}

void Label::setStyle(TextStyle style) {
    style_ = std::move(style);
    font_ = resources_.font(style_.font);
    layOut();
}

void Label::layOut() {
    markChanged();
    // Cleared before the font is checked, so that without a font drawPass has no glyphs to ask the
    // null font_ for.
    glyphs_.clear();
    if (!font_)
        return;

    const std::u32string characters = decodeUtf8(text());
    const std::vector<std::u32string_view> lines = breakLines(characters, *font_, style_);
    const auto widthOf = [this](std::u32string_view line) {
        float width = line.empty() ? 0 : static_cast<float>(line.size() - 1) * style_.letterSpacing;
        for (const char32_t character : line)
            width += font_->advance(character) * style_.size;
        return width;
    };

    Size extent(style_.wrapWidth, static_cast<float>(lines.size()) * LINE_HEIGHT * style_.size);
    for (const std::u32string_view line : lines)
        extent.width = std::max(extent.width, widthOf(line));
    setSize(extent);

    const float share = style_.align == TextAlign::Left ? 0 : style_.align == TextAlign::Centre ? 0.5F : 1;
    // Starts one line above the first baseline, as the loop steps down before placing. With size
    // 10 and two lines the height is 24 and the baselines lie at 14.2 and 2.2.
    Vec2 pen{0, extent.height + BASELINE * style_.size};
    for (const std::u32string_view line : lines) {
        pen = {(extent.width - widthOf(line)) * share, pen.y - LINE_HEIGHT * style_.size};
        for (const char32_t character : line) {
            glyphs_.push_back({character, pen});
            pen.x += font_->advance(character) * style_.size + style_.letterSpacing;
        }
    }
}

void Label::draw(Renderer& renderer, const DrawState& state) const {
    const float edge = style_.outline.width;
    const float glowReach = GLOW_REACH * style_.size;
    if (style_.shadow)
        drawPass(renderer, state, {style_.shadow->color, edge, style_.shadow->blur, style_.shadow->offset});
    if (style_.glow)
        drawPass(renderer, state, {*style_.glow, edge + glowReach / 2, glowReach});
    // The outline is the whole glyph widened, not a ring; the fill drawn after it covers its
    // middle.
    if (edge > 0)
        drawPass(renderer, state, {style_.outline.color, edge});
    drawPass(renderer, state, {style_.color});
}

void Label::drawPass(Renderer& renderer, const DrawState& state, const Pass& pass) const {
    const float stretch = state.transform.stretch();
    const int pixelSize =
        std::max(1, roundHalfUp(style_.size * renderer.pixelsPerPoint() * rasterScale(stretch)));
    const bool unscaled = std::abs(stretch - 1) < 0.001F;
    // Raster pixels for each point of the label; dividing by it turns the font's pixel measures
    // back into points. For scaled text it includes the rounding of pixelSize.
    const float density = unscaled ? renderer.pixelsPerPoint() : static_cast<float>(pixelSize) / style_.size;

    for (const auto& [character, origin] : glyphs_) {
        const auto& [frame, offset] = font_->glyph(
            {character, pixelSize, roundHalfUp(4 * pass.spread * density), roundHalfUp(pass.blur * density)});
        const Vec2 corner = origin + pass.offset + offset / density;
        const Rect target(corner.x, corner.y, frame.size().width / density, frame.size().height / density);

        // Unscaled text is sharpest when its pixels fall on those of the screen.
        const Vec2 world = state.transform.apply(corner);
        const Transform snap(unscaled ? renderer.snapToPixel(world) - world : Vec2{0, 0}, {1, 1});
        renderer.drawFrame(frame, target, snap * state.transform, pass.color * state.color);
    }
}

} // namespace quillomo
