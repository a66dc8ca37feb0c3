#pragma once

#include <string>
#include <vector>

namespace quillomo {

class TableFile;

/// A row of the table `store`, as far as the pre-level screen shows it.
struct PropRow {
    int id = 0;
    /// In coins, for a boost.
    int price = 0;
    /// The picture of its name.
    std::string txt_img;
    std::string desc;
};

/// Both lists are in the order of their ids.
struct BoostTables {
    /// What is sold before a level: more steps, more time, more score, and bombs.
    std::vector<PropRow> boosts;
    /// The boosts and the items used in play.
    std::vector<PropRow> described;

    [[nodiscard]] static BoostTables read(const TableFile& file);
};

} // namespace quillomo
