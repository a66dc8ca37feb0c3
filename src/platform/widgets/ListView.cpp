/*
 * Keeps cells for the rows in view and drops the others. Scrolling, a new row count and both
 * reloads lead to offsetChanged, which compares cells_ with the visible range. Cells that stay are
 * placed again, and the builder fills the missing ones.
 */
#include "platform/widgets/ListView.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quillomo {

ListView::ListView(Size viewSize, ScrollAxis axis, float rowLength, RowBuilder builder)
    : ScrollView(viewSize, axis), rowLength_(rowLength), builder_(std::move(builder)) {}

void ListView::setRowCount(int count) {
    // Stored first, because setContentLength leads to offsetChanged, which reads it.
    rowCount_ = count;
    setContentLength(static_cast<float>(count) * rowLength_);
}

void ListView::reload() {
    for (const auto& [row, cell] : std::exchange(cells_, {}))
        cell.remove();
    offsetChanged();
}

void ListView::reloadRow(int row) {
    if (const auto entry = cells_.extract(row)) {
        entry.mapped().remove();
        offsetChanged();
    }
}

Node* ListView::cell(int row) const {
    const auto found = cells_.find(row);
    return found == cells_.end() ? nullptr : found->second.get();
}

void ListView::offsetChanged() {
    // With rows of 50, a view of 100 and an offset of 130, first is 2 and end is 5, so rows 2 to 4
    // are in view.
    const int first = std::max(0, static_cast<int>(std::floor(offset() / rowLength_)));
    const int end = static_cast<int>(std::ceil((offset() + viewLength()) / rowLength_));

    for (const auto& [row, cell] : std::map(cells_)) {
        if (cell && row >= first && row < std::min(end, rowCount_)) {
            place(*cell, row);
        } else {
            cells_.erase(row);
            cell.remove();
        }
    }

    // A builder may change the number of rows.
    for (int row = first; row < std::min(end, rowCount_); ++row) {
        if (cells_.contains(row))
            continue;
        Node& cell = content().add().setCascadeOpacity(true);
        // Entered before the builder runs: if the builder changes the row count, the nested call
        // finds this cell and does not build it twice.
        cells_[row] = cell;
        place(cell, row);
        builder_(cell, row);
    }
}

void ListView::place(Node& cell, int row) const {
    // Row 0 lies at the top while y grows upwards: of 5 rows of 50, row 0 gets y 200 and row 4
    // gets 0.
    if (axis() == ScrollAxis::Vertical)
        cell.setSize({size().width, rowLength_})
            .setPosition(0, static_cast<float>(rowCount_ - 1 - row) * rowLength_);
    else
        cell.setSize({rowLength_, size().height}).setPosition(static_cast<float>(row) * rowLength_, 0);
}

} // namespace quillomo
