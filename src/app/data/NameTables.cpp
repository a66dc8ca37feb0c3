/*
 * Collects each column of `name_list` into its own pool. Cells without text are skipped one by
 * one, so pools may differ in length and equal indexes need not share a row.
 */
#include "app/data/NameTables.h"

#include "app/data/TableFile.h"

namespace quillomo {

NameTables NameTables::read(const TableFile& file) {
    NameTables tables;
    if (!file.has("name_list"))
        return tables;
    for (const TableRow& row : file.rows("name_list")) {
        for (std::size_t pool = 0; pool < tables.pools.size(); ++pool) {
            const std::string field = "name_" + std::to_string(pool + 1);
            if (row.holds<std::string>(field))
                tables.pools[pool].push_back(row.get<std::string>(field));
        }
    }
    return tables;
}

} // namespace quillomo
