/*
 * Turns one parsed group into the nodes that show it, by the name of its tag. Attributes that are
 * absent or unreadable fall back to defaults, and numbers are clamped before they reach a label or
 * sprite. An empty list and no list differ: the first is a known tag with nothing to show, while
 * the second makes `RichLabel::layOut` stop at that tag.
 */
#include "app/ui/richlabel/TagHandlers.h"

#include "app/ui/richlabel/LabelParser.h"
#include "app/ui/richlabel/RichLabel.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Texts.h"
#include "platform/nodes/Sprite.h"
#include "platform/resources/Resources.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>

namespace quillomo {

namespace {

// Markup may come from a server, so no number in it can ask for glyphs of any size.
constexpr double LARGEST_FONT = 256;
// Bounds shadow offsets in both directions, and blur and outline width from above.
constexpr double LARGEST_EFFECT = 32;
constexpr double LARGEST_PICTURE_SCALE = 100;
constexpr double LARGEST_TURN = 3600;

// Clamps while the value is still a double, since one such as 1e300 does not fit a float.
float within(double value, double lowest, double highest) {
    return static_cast<float>(std::clamp(value, lowest, highest));
}

float offsetOf(const std::string& text) {
    return within(parseNumber(text).value_or(0), -LARGEST_EFFECT, LARGEST_EFFECT);
}

// A negative width counts as 0.
float widthOf(const std::string& text) {
    return std::max(0.0F, offsetOf(text));
}

Color effectColor(const std::string& text) {
    return convertColor(text).value_or(WHITE);
}

/// The comma-separated parts of an attribute; nothing when it is absent or has another number of them.
std::optional<std::vector<std::string>> partsOf(const MarkupGroup& group, std::string_view name,
                                                std::size_t count) {
    // Read as text because a lone number was stored as one: `outline:2` arrives here as a single
    // part and is logged, not silently ignored.
    const auto value = group.text(name);
    if (!value)
        return std::nullopt;
    auto parts = string_split(*value, ",");
    if (parts.size() == count)
        return parts;
    logWarning("RichLabel# parser <div> property {} error", name);
    return std::nullopt;
}

// The size limits apply to the default as well, so a default of 300 becomes 256. A quoted size is
// text, not a number, and leaves the default in place.
TextStyle styleOf(const MarkupGroup& group, const RichLabelParams& defaults) {
    TextStyle style{.size = within(group.number("fontsize").value_or(defaults.fontSize), 1, LARGEST_FONT),
                    .color = convertColor(group.text("fontcolor").value_or("")).value_or(defaults.fontColor),
                    .font = group.text("fontname").value_or(defaults.fontName)};
    // The order is x, y, blur, colour: "2,-3,1,#000000" gives an offset of 2 and -3, a blur of 1
    // and black.
    if (const auto parts = partsOf(group, "shadow", 4)) {
        style.shadow = {.color = effectColor(parts->at(3)),
                        .offset = {offsetOf(parts->at(0)), offsetOf(parts->at(1))},
                        .blur = widthOf(parts->at(2))};
    }
    // The attribute names the width first, the struct the colour.
    if (const auto parts = partsOf(group, "outline", 2))
        style.outline = {effectColor(parts->at(1)), widthOf(parts->at(0))};
    // An unreadable colour still gives a glow, in white.
    if (const auto glow = group.text("glow"))
        style.glow = effectColor(*glow);
    return style;
}

RichElements makeCharacters(Resources& resources, const MarkupGroup& group, const RichLabelParams& defaults) {
    const TextStyle style = styleOf(group, defaults);
    RichElements elements;
    for (std::string& character : stringToChars(group.content))
        elements.push_back(std::make_shared<Label>(resources, std::move(character), style));
    return elements;
}

RichElements makePicture(Resources& resources, const MarkupGroup& group) {
    const auto source = group.text("src");
    // A missing source or picture gives an empty list, so the rest of the label is still laid out.
    if (!source)
        return {};
    if (!resources.hasPicture(*source)) {
        logWarning("RichLabel# <img> - create sprite failde");
        return {};
    }
    auto sprite = std::make_shared<Sprite>(resources, *source);
    // A negative scale is let through. Only the words true and false set `visible`; `visible:0` is
    // a number and leaves the picture shown.
    sprite->setScale(within(group.number("scale").value_or(1), -LARGEST_PICTURE_SCALE, LARGEST_PICTURE_SCALE))
        .setRotation(within(group.number("rotate").value_or(0), -LARGEST_TURN, LARGEST_TURN))
        .setVisible(group.flag("visible").value_or(true));
    return {sprite};
}

} // namespace

std::optional<RichElements> makeElements(Resources& resources, const MarkupGroup& group,
                                         const RichLabelParams& defaults) {
    if (group.labelname == "div")
        return makeCharacters(resources, group, defaults);
    if (group.labelname == "img")
        return makePicture(resources, group);
    return std::nullopt;
}

// Counting from the end drops a leading "#": "#35751d" is read as 35751d. Shorter texts such as
// "#fff" give nothing.
std::optional<Color> convertColor(std::string_view text) {
    constexpr std::size_t DIGITS = 6;
    if (text.size() < DIGITS)
        return std::nullopt;
    text.remove_prefix(text.size() - DIGITS);
    std::uint32_t rgb = 0;
    const char* end = text.data() + text.size();
    // Checking the stop position is enough: a bad digit stops the reading early, and six digits
    // cannot overflow 32 bits.
    if (std::from_chars(text.data(), end, rgb, 16).ptr != end)
        return std::nullopt;
    return Color::hex(rgb);
}

} // namespace quillomo
