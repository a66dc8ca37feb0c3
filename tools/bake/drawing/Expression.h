#pragma once

#include "bake/drawing/Call.h"

#include <string>
#include <string_view>

namespace quillomo {

class Palette;
class Typeface;

/// What the expressions of a drawing can name.
struct Scope {
    const Palette& palette;
    const Typeface& typeface;
    Parameters values;

    /// The text with each {expression} replaced by its value.
    [[nodiscard]] std::string interpolate(std::string_view text) const;

    /// Whether an expression, with or without its braces, is neither 0 nor empty.
    [[nodiscard]] bool holds(std::string_view expression) const;
};

} // namespace quillomo
