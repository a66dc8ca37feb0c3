#pragma once

#include "platform/widgets/ScrollView.h"

#include <memory>
#include <vector>

namespace quillomo {

struct PageViewOptions {
    Rect viewRect;
    int columns = 1;
    int rows = 1;
    /// Left free at each side of a page.
    Size margin;
    /// Between two cells.
    Size spacing;
};

/// The items in a grid, row by row, on pages that lie side by side. A drag ends on the nearest page.
ScrollView& crePageView(Node& parent, const PageViewOptions& options,
                        const std::vector<std::shared_ptr<Node>>& items);

} // namespace quillomo
