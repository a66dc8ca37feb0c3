#pragma once

#include <complex>
#include <filesystem>
#include <memory>
#include <vector>

struct hb_face_t;
struct hb_font_t;

namespace quillomo {

/// A point of a glyph in ems, x as the real part and y, downward from the baseline, as the imaginary one.
using GlyphPoint = std::complex<double>;

struct Curve {
    GlyphPoint from, first, second, to;
};

using Contour = std::vector<Curve>;

/// The system's bold Chinese typeface, as outlines.
class Typeface {
public:
    Typeface();

    [[nodiscard]] static std::filesystem::path file();
    [[nodiscard]] hb_face_t* face() const;

    /// In ems. Both throw for a character that the typeface lacks.
    [[nodiscard]] double advance(char32_t character) const;
    [[nodiscard]] std::vector<Contour> roundedOutline(char32_t character) const;

private:
    [[nodiscard]] unsigned glyphOf(char32_t character) const;

    std::shared_ptr<hb_font_t> font_;
};

} // namespace quillomo
