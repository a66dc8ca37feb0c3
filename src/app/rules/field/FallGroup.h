#pragma once

#include "app/rules/field/Cell.h"
#include "app/rules/field/Element.h"

#include <map>

namespace quillomo {

/// A group as the level deals it. Its cells lie on the field's lattice in the columns 5 to 7, with the
/// group's own row index for a height.
struct FallGroup {
    std::map<Cell, ElementId> balls;
    /// The ball that the group turns about.
    Cell centre{6, 2};

    friend bool operator==(const FallGroup&, const FallGroup&) = default;
};

} // namespace quillomo
