/*
 * Reads the `store` table into two lists, the boosts alone and the boosts together with the items,
 * both sorted by id. Rows of other types are skipped.
 */
#include "app/data/BoostTables.h"

#include "app/data/TableFile.h"

#include <algorithm>

namespace quillomo {
namespace {

constexpr int BOOST_TYPE = 1;
constexpr int ITEM_TYPE = 2;
constexpr std::size_t BOOST_COUNT = 4;

PropRow readProp(const TableRow& row) {
    const auto prices = row.get<std::vector<double>>("price");
    // Checked before `front` is used below, which needs at least one price. Only the first counts,
    // and its fraction is cut off.
    row.require(!prices.empty(), "price", "must not be empty");
    return {.id = row.id(),
            .price = static_cast<int>(prices.front()),
            .txt_img = row.get<std::string>("txt_img", ""),
            .desc = row.get<std::string>("desc", "")};
}

} // namespace

BoostTables BoostTables::read(const TableFile& file) {
    BoostTables tables;
    if (!file.has("store"))
        return tables;
    for (const TableRow& row : file.rows("store")) {
        const int type = row.get("store_type", 0);
        if (type == BOOST_TYPE || type == ITEM_TYPE)
            tables.described.push_back(readProp(row));
        // A boost therefore stands in both lists, an item in the second only.
        if (type == BOOST_TYPE)
            tables.boosts.push_back(tables.described.back());
    }
    // Not reached when the table is missing: then both lists stay empty without an error.
    if (tables.boosts.size() != BOOST_COUNT)
        throw TableError("table store must have four rows of store_type 1");
    std::ranges::sort(tables.boosts, {}, &PropRow::id);
    std::ranges::sort(tables.described, {}, &PropRow::id);
    return tables;
}

} // namespace quillomo
