#pragma once

#include "bake/drawing/Call.h"

#include <string>
#include <string_view>

namespace quillomo {

class Palette;
class Typeface;

/// The width of the longest line, without its outline.
[[nodiscard]] double letteringWidth(const Typeface& typeface, std::string_view text, double size);

/// The markup of a <lettering>. It takes the attributes that it knows and leaves the others; the ids that it
/// defines begin with `id`.
[[nodiscard]] std::string letteringMarkup(Parameters& attributes, const std::string& id,
                                          const Typeface& typeface, const Palette& palette);

} // namespace quillomo
