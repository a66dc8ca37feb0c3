/*
 * Sets text as SVG paths and paints them in stacked layers. letteringMarkup splits the text at
 * "|", fits the Setting to the allowed width, and only then takes the Ink, whose defaults depend
 * on the fitted size. Each line becomes one path from linePath, which paintLine draws several
 * times through references to its id. Measuring and placing share the same advance, tracking and
 * spacing, so they must change together.
 */
#include "bake/drawing/Lettering.h"

#include "bake/drawing/Palette.h"
#include "bake/drawing/Typeface.h"
#include "base/Utf8.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace quillomo {
namespace {

// In ems.
constexpr double TRACKING = 0.02;
// How far above the baseline the height lies that linePath treats as a line's middle.
constexpr double MIDDLE_ABOVE_BASELINE = 0.375;
constexpr double LINE_HEIGHT = 1.25;
// The stroke that thickens the letters at weight 1.
constexpr double SWELL = 0.024;
constexpr double DEFAULT_EDGE = 0.1;
constexpr double DEFAULT_DROP = 0.04;
constexpr double RELIEF = 0.03;

/// How the characters are set. Lengths are in points.
struct Setting {
    // Size and spacing scale a line's width; arc is how far its middle rises above its ends, and a
    // negative one sinks it.
    double size = 0;
    double spacing = 0;
    double arc = 0;
    /// The share of a line's width that lies to the left of x.
    double anchor = 0;
};

// Color and outline are palette names or "#" colours, and an outline of "none" leaves out the
// outline, drop and gradient. Weight multiplies the swell.
struct Ink {
    std::string color;
    std::string outline;
    double edge = 0;
    double drop = 0;
    double weight = 0;
};

std::vector<std::u32string> splitLines(std::string_view text) {
    // There is at least one line, even for an empty text, and "a||b" gives three with an empty one
    // between.
    std::vector<std::u32string> lines(1);
    for (const char32_t character : decodeUtf8(text)) {
        if (character == '|')
            lines.emplace_back();
        else
            lines.back() += character;
    }
    return lines;
}

double lineWidth(const Typeface& typeface, const std::u32string& line, const Setting& setting) {
    // Spacing belongs only between characters, so one share is taken off in advance. Two
    // characters of advance 1 at size 10 with spacing 2 give -2 + 2 * (10.2 + 2) = 22.4.
    double width = line.empty() ? 0 : -setting.spacing;
    for (const char32_t character : line)
        width += (typeface.advance(character) + TRACKING) * setting.size + setting.spacing;
    return width;
}

double blockWidth(const Typeface& typeface, std::string_view text, const Setting& setting) {
    double width = 0;
    for (const std::u32string& line : splitLines(text))
        width = std::max(width, lineWidth(typeface, line, setting));
    return width;
}

double anchorNamed(const std::string& name) {
    if (name != "start" && name != "middle" && name != "end")
        throw std::runtime_error("there is no anchor '" + name + "'");
    return name == "start" ? 0 : name == "end" ? 1 : 0.5;
}

/// The path data of one line whose middle is at height 0; on an arc, the ends are at that height.
std::string linePath(const Typeface& typeface, const std::u32string& line, const Setting& setting) {
    const double width = lineWidth(typeface, line, setting);
    std::string path;
    double pen = 0;
    for (const char32_t character : line) {
        const double advance = typeface.advance(character);
        const double step = (advance + TRACKING) * setting.size;
        // Where the character's centre lies along the line, from -1 at the left end to 1 at the
        // right. The width is not that of an empty line here, as the loop would not run.
        const double across = 2 * (pen + step / 2) / width - 1;
        // The line follows a parabola: with an arc of 10, a character in the middle sits at -10,
        // which is upward, and the ends stay at 0.
        const GlyphPoint centre(pen + step / 2 - width * setting.anchor,
                                -setting.arc * (1 - across * across));
        // The parabola's slope at this point is 4 * arc * across / width. Multiplying by this
        // complex number both turns the glyph along the curve and scales it from ems to points.
        const GlyphPoint turn = std::polar(setting.size, std::atan(4 * setting.arc * across / width));
        const auto place = [&](GlyphPoint point) {
            // Moves the glyph's centre to the origin first, so that it turns about its own middle
            // and not about its left end on the baseline.
            point = centre + turn * (point + GlyphPoint(-advance / 2, MIDDLE_ABOVE_BASELINE));
            return fmt::format("{:.2f} {:.2f} ", point.real(), point.imag());
        };
        for (const Contour& contour : typeface.roundedOutline(character)) {
            // roundedOutline leaves out empty contours, so there is a first curve.
            path += "M" + place(contour.front().from);
            for (const Curve& curve : contour)
                path += "C" + place(curve.first) + place(curve.second) + place(curve.to);
            path += "Z";
        }
        pen += step + setting.spacing;
    }
    return path;
}

// Fill and stroke share one paint, so the stroke makes the letters thicker instead of outlining
// them.
std::string layer(const std::string& id, const std::string& paint, double stroke, double y) {
    return fmt::format(R"(<use href="#{0}" y="{3:.2f}" fill="{1}" stroke="{1}" stroke-width="{2:.2f}"/>)", id,
                       paint, stroke, y);
}

std::string paintLine(const std::string& id, const Setting& setting, const Ink& ink, const Palette& palette) {
    const double swell = SWELL * setting.size * ink.weight;
    const auto shade = [&](std::string_view name) { return palette.shade(ink.color, name); };
    if (ink.outline == "none")
        return layer(id, shade("base"), swell, 0);

    const std::string outline =
        ink.outline.starts_with('#') ? ink.outline : palette.shade(ink.outline, "deep");
    std::string markup;
    // Copies from the lowest upward form the solid drop. With a drop of 3 and an edge of 2 they
    // lie at 3 and 1.5. takeInk keeps the edge from being negative, so each step is at least 0.5
    // and the loop ends.
    for (double y = ink.drop; y > 0; y -= ink.edge / 2 + 0.5)
        markup += layer(id, outline, swell + 2 * ink.edge, y);
    // A stroke lies half inside the shape, so twice the edge is needed for the edge to show at its
    // full width beyond the swollen ink, which is painted over it.
    markup += layer(id, outline, swell + 2 * ink.edge, 0);
    if (ink.color.starts_with('#'))
        return markup + layer(id, ink.color, swell, 0);

    // The gradient is in the line's own coordinates and begins higher by the arc, so that it spans
    // the raised middle too.
    markup +=
        fmt::format(R"(<linearGradient id="{}-ink" gradientUnits="userSpaceOnUse" x2="0" y1="{}" y2="{}">)"
                    R"(<stop stop-color="{}"/><stop offset=".45" stop-color="{}"/>)"
                    R"(<stop offset="1" stop-color="{}"/></linearGradient>)",
                    id, -0.45 * setting.size - setting.arc, 0.4 * setting.size, shade("pale"), shade("light"),
                    shade("base"));
    // The relief shows only above a deep drop. At size 30 it is 0.9, so the drop must exceed 1.8;
    // the default of 1.2 gets none.
    if (const double relief = RELIEF * setting.size; ink.drop > 2 * relief)
        markup += layer(id, mixColors(shade("dark"), outline, 0.2), swell, relief);
    return markup + layer(id, "url(#" + id + "-ink)", swell, 0);
}

Setting takeSetting(Parameters& attributes, std::string_view text, const Typeface& typeface) {
    Setting setting{.size = takeNumber(attributes, "size", 30),
                    .spacing = takeNumber(attributes, "spacing", 0),
                    .arc = takeNumber(attributes, "arc", 0),
                    .anchor = anchorNamed(takeText(attributes, "anchor", "middle"))};
    const double width = blockWidth(typeface, text, setting);
    // Width is proportional to size and spacing together, so scaling both makes the widest line
    // fit exactly: for a maxWidth of 100 and a width of 125, size 30 becomes 24. The arc keeps its
    // height, and a maxWidth of 0 sets no limit.
    if (const double maxWidth = takeNumber(attributes, "maxWidth", 0); maxWidth > 0 && width > maxWidth) {
        setting.size *= maxWidth / width;
        setting.spacing *= maxWidth / width;
    }
    return setting;
}

// The size must be the fitted one. At size 30 the default edge is 3; at size 12 the lower limit of
// 1.6 applies.
Ink takeInk(Parameters& attributes, double size) {
    const std::string color = takeText(attributes, "color", "white");
    return {.color = color,
            .outline = takeText(attributes, "outline", color == "white" || color[0] == '#' ? "brown" : color),
            .edge = std::max(0.0, takeNumber(attributes, "edge", std::max(1.6, DEFAULT_EDGE * size))),
            .drop = takeNumber(attributes, "drop", DEFAULT_DROP * size),
            .weight = takeNumber(attributes, "weight", 1)};
}

} // namespace

double letteringWidth(const Typeface& typeface, std::string_view text, double size) {
    return blockWidth(typeface, text, {.size = size});
}

std::string letteringMarkup(Parameters& attributes, const std::string& id, const Typeface& typeface,
                            const Palette& palette) {
    const std::string text = takeText(attributes, "text");
    const std::vector<std::u32string> lines = splitLines(text);
    const Setting setting = takeSetting(attributes, text, typeface);
    const Ink ink = takeInk(attributes, setting.size);
    const double x = takeNumber(attributes, "x", 0);
    const double lineHeight = LINE_HEIGHT * setting.size;
    // Centres the block on y: three lines of size 30 about 100 lie at 62.5, 100 and 137.5.
    double y = takeNumber(attributes, "y", 0) - lineHeight * static_cast<double>(lines.size() - 1) / 2;

    std::string markup;
    for (size_t i = 0; i < lines.size(); ++i, y += lineHeight) {
        // Each line defines its own path and perhaps a gradient, so the index keeps their ids
        // apart.
        const std::string lineId = fmt::format("{}-{}", id, i);
        markup += fmt::format(R"svg(<g transform="translate({} {})" stroke-linejoin="round">)svg"
                              R"(<defs><path id="{}" d="{}"/></defs>{}</g>)",
                              x, y, lineId, linePath(typeface, lines[i], setting),
                              paintLine(lineId, setting, ink, palette));
    }
    return markup;
}

} // namespace quillomo
