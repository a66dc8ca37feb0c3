/*
 * Reads glyph outlines through HarfBuzz and rounds their corners. roundedOutline lets HarfBuzz
 * call moveTo, lineTo and curveTo, which collect cubic curves in ems with y turned downward, and
 * then passes each contour to roundCorners. That cuts the curves short at their corners and
 * bridges the gaps with new ones.
 */
#include "bake/drawing/Typeface.h"

#include "base/Utf8.h"

#include <hb.h>

#include <algorithm>
#include <stdexcept>

namespace quillomo {
namespace {

constexpr unsigned SIMPLIFIED_CHINESE_FACE = 2;
// HarfBuzz measures in the font's own units when no scale is set, as here, so this must match the
// face.
constexpr double UNITS_PER_EM = 1000;

/// How far from a corner its rounding begins, in ems.
constexpr double OUTER_ROUNDING = 0.062;
constexpr double INNER_ROUNDING = 0.012;
/// Smaller turns, in radians, are no corners.
constexpr double LEAST_CORNER = 0.35;

GlyphPoint between(GlyphPoint a, GlyphPoint b, double share) {
    return a + (b - a) * share;
}

// Fonts count y upward, GlyphPoint downward.
GlyphPoint inEms(float x, float y) {
    return {x / UNITS_PER_EM, -y / UNITS_PER_EM};
}

/// The polar form of a curve, whose values are the control points of its sections.
GlyphPoint blossom(const Curve& curve, double a, double b, double c) {
    const GlyphPoint middle = between(curve.first, curve.second, a);
    return between(between(between(curve.from, curve.first, a), middle, b),
                   between(middle, between(curve.second, curve.to, a), b), c);
}

// Mixing the two parameters in the blossom gives the control points of the part from start to end,
// so the cut curve keeps its shape exactly.
Curve section(const Curve& curve, double start, double end) {
    return {blossom(curve, start, start, start), blossom(curve, start, start, end),
            blossom(curve, start, end, end), blossom(curve, end, end, end)};
}

double roundingBetween(const Curve& before, const Curve& after) {
    // The angle from the arriving to the leaving direction. With y downward, a negative one turns
    // to the left as seen, which takes the larger rounding.
    const double turn = std::arg((after.first - after.from) * std::conj(before.to - before.second));
    if (std::abs(turn) < LEAST_CORNER)
        return 0;
    return turn < 0 ? OUTER_ROUNDING : INNER_ROUNDING;
}

Contour roundCorners(const Contour& contour) {
    const size_t count = contour.size();
    Contour shortened;
    for (size_t i = 0; i < count; ++i) {
        const Curve& curve = contour[i];
        const double head = roundingBetween(contour[(i + count - 1) % count], curve);
        const double tail = roundingBetween(curve, contour[(i + 1) % count]);
        // Raising the length to head + tail keeps the start from passing the end. A chord of 0.1
        // with 0.062 cut at both ends counts as 0.124, and the curve shrinks to its point at 0.5.
        // The last limit prevents division by zero.
        const double length = std::max({std::abs(curve.to - curve.from), head + tail, 1 / UNITS_PER_EM});
        shortened.push_back(section(curve, head / length, 1 - tail / length));
    }

    Contour rounded;
    for (size_t i = 0; i < count; ++i) {
        const GlyphPoint from = shortened[i].to;
        const GlyphPoint corner = contour[i].to;
        const GlyphPoint to = shortened[(i + 1) % count].from;
        rounded.push_back(shortened[i]);
        // The bridge bends toward the old corner, with its control points 0.6 of the way there.
        // Where nothing was cut there is no gap to fill.
        if (std::abs(to - from) > 1 / UNITS_PER_EM)
            rounded.push_back({from, between(from, corner, 0.6), between(to, corner, 0.6), to});
    }
    return rounded;
}

std::vector<Contour>& contoursAt(void* data) {
    return *static_cast<std::vector<Contour>*>(data);
}

void moveTo(hb_draw_funcs_t*, void* data, hb_draw_state_t*, float, float, void*) {
    contoursAt(data).emplace_back();
}

void lineTo(hb_draw_funcs_t*, void* data, hb_draw_state_t* pen, float x, float y, void*) {
    const GlyphPoint from = inEms(pen->current_x, pen->current_y);
    const GlyphPoint to = inEms(x, y);
    // Control points at the thirds make a straight line a cubic, so all curves can be cut alike.
    contoursAt(data).back().push_back({from, between(from, to, 1.0 / 3), between(from, to, 2.0 / 3), to});
}

void curveTo(hb_draw_funcs_t*, void* data, hb_draw_state_t* pen, float x1, float y1, float x2, float y2,
             float x, float y, void*) {
    contoursAt(data).back().push_back(
        {inEms(pen->current_x, pen->current_y), inEms(x1, y1), inEms(x2, y2), inEms(x, y)});
}

} // namespace

Typeface::Typeface() {
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(file().c_str());
    if (!blob)
        throw std::runtime_error("cannot read " + file().string());
    hb_face_t* face = hb_face_create(blob, SIMPLIFIED_CHINESE_FACE);
    // The font keeps its own reference to the face, and the face to the blob, so the local ones
    // can be released below.
    font_.reset(hb_font_create(face), hb_font_destroy);
    hb_font_make_immutable(font_.get());
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

std::filesystem::path Typeface::file() {
    return BOLD_TYPEFACE;
}

hb_face_t* Typeface::face() const {
    return hb_font_get_face(font_.get());
}

unsigned Typeface::glyphOf(char32_t character) const {
    hb_codepoint_t glyph = 0;
    if (!hb_font_get_nominal_glyph(font_.get(), character, &glyph))
        throw std::runtime_error("the typeface has no " + encodeUtf8({&character, 1}));
    return glyph;
}

double Typeface::advance(char32_t character) const {
    return hb_font_get_glyph_h_advance(font_.get(), glyphOf(character)) / UNITS_PER_EM;
}

std::vector<Contour> Typeface::roundedOutline(char32_t character) const {
    // Comes before the pen is created, so that a missing character throws while there is nothing
    // to destroy.
    const unsigned glyph = glyphOf(character);
    std::vector<Contour> contours;
    hb_draw_funcs_t* pen = hb_draw_funcs_create();
    hb_draw_funcs_set_move_to_func(pen, moveTo, nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(pen, lineTo, nullptr, nullptr);
    // No function for quadratic curves is set; HarfBuzz then passes them on as cubic ones.
    hb_draw_funcs_set_cubic_to_func(pen, curveTo, nullptr, nullptr);
    hb_font_get_glyph_shape(font_.get(), glyph, pen, &contours);
    hb_draw_funcs_destroy(pen);

    std::erase_if(contours, [](const Contour& contour) { return contour.empty(); });
    std::ranges::transform(contours, contours.begin(), roundCorners);
    return contours;
}

} // namespace quillomo
