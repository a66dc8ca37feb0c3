/*
 * Reads the star gates from `starNum`, keyed by row id; without that table the map is empty.
 */
#include "app/data/MapTables.h"

#include "app/data/TableFile.h"

namespace quillomo {

MapTables MapTables::read(const TableFile& file) {
    if (!file.has("starNum"))
        return {};
    return {.starNum = file.keyed("starNum", [](const TableRow& row) {
        return StarGateRow{.star = row.get<int>("star"), .level = row.get<int>("level")};
    })};
}

} // namespace quillomo
