#pragma once

#include "platform/scene/NodeRef.h"
#include "platform/widgets/ScrollView.h"

#include <map>

namespace quillomo {

/// Rows of equal length, from the top or from the left. A row is built when it comes into view and removed
/// when it leaves.
class ListView : public ScrollView {
public:
    /// Fills the empty cell of a row, counted from 0. The cell has the row's size, and its origin is the
    /// row's lower left corner.
    using RowBuilder = std::function<void(Node& cell, int row)>;

    ListView(Size viewSize, ScrollAxis axis, float rowLength, RowBuilder builder);

    /// The offset stays as far as it can, and so do the rows already built.
    void setRowCount(int count);
    [[nodiscard]] int rowCount() const { return rowCount_; }

    /// Builds the rows in view anew.
    void reload();
    /// Builds a row anew if it is in view.
    void reloadRow(int row);
    /// Null unless the row is in view.
    [[nodiscard]] Node* cell(int row) const;

protected:
    void offsetChanged() override;

private:
    void place(Node& cell, int row) const;

    float rowLength_;
    RowBuilder builder_;
    int rowCount_ = 0;
    std::map<int, NodeRef<>> cells_;
};

} // namespace quillomo
