#pragma once

#include <map>

namespace quillomo {

class TableFile;

/// What analytics reports need of the tables `quick_add` and `store`.
struct PriceTables {
    /// By item id: money for a diamond, diamonds for a coin or a stamina point, and else the store's price.
    std::map<int, double> unitPrice;

    [[nodiscard]] static PriceTables read(const TableFile& file);
};

} // namespace quillomo
