#pragma once

#include "bake/SourceError.h"

#include <string>

namespace quillomo {

/// A drawing as plain SVG that needs no other file. Its root has a width, a height and a view box; the ids of
/// its own file and of those it imports are as written, and all that it borrows lies in a <defs>.
struct Drawing {
    std::string svg;
    int width = 0;
    int height = 0;
    /// How far the pen moves if this is a character of a bitmap font.
    int advance = 0;
    Origin origin;
};

} // namespace quillomo
