/*
 * Fills a sideways scroll view with pages of cells and lets a drag settle on a page. An item's
 * place follows from its index alone: first the page, then the column and row on it. The page of
 * the last item then sets the length of the content.
 */
#include "app/ui/PageView.h"

#include "app/ui/WindowMotion.h"

#include <algorithm>
#include <cmath>

namespace quillomo {

namespace {

/// From the edge of a page to the centre of the cell of this index.
float cellCentre(int index, int cells, float length, float margin, float spacing) {
    // Three cells in a length of 300, with margin 20 and spacing 10, get a pitch of 270 / 3 = 90
    // and centres at 60, 150 and 240.
    const float pitch = (length - 2 * margin + spacing) / static_cast<float>(cells);
    return margin + pitch * static_cast<float>(index) + (pitch - spacing) / 2;
}

} // namespace

ScrollView& crePageView(Node& parent, const PageViewOptions& options,
                        const std::vector<std::shared_ptr<Node>>& items) {
    // Bound by position, so these names must follow the order of the fields in `PageViewOptions`.
    const auto& [area, columns, rows, margin, spacing] = options;
    auto& view = parent.add<ScrollView>(area.size(), ScrollAxis::Horizontal);
    view.setPosition(area.x, area.y);
    view.setInertia(false);

    float pageLeft = 0;
    for (int index = 0; const auto& item : items) {
        // `columns` and `rows` must not be 0. With 3 columns and 2 rows, index 7 falls on page 1,
        // column 1, row 0.
        const int page = index / (columns * rows);
        pageLeft = static_cast<float>(page) * area.width;
        view.content().addChild(item).setPosition(
            pageLeft + cellCentre(index % columns, columns, area.width, margin.width, spacing.width),
            area.height -
                cellCentre(index / columns % rows, rows, area.height, margin.height, spacing.height));
        ++index;
    }
    view.setContentLength(pageLeft + area.width);
    view.onDragEnd([&view, width = area.width] {
        // With pages 300 wide, an offset of 460 rounds to page 2 and moves to 600, or to the
        // furthest offset if that is less.
        const float nearest = std::clamp(std::round(view.offset() / width) * width, 0.0F, view.maxOffset());
        view.runAction(
            act::tween(WINDOW_SECONDS, view.offset(), nearest, [&view](float to) { view.setOffset(to); }));
    });
    return view;
}

} // namespace quillomo
