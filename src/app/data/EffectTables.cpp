/*
 * Turns the table `effect` into rows by id, or into an empty map when the file lacks it.
 */
#include "app/data/EffectTables.h"

#include "app/data/TableFile.h"

namespace quillomo {

EffectTables EffectTables::read(const TableFile& file) {
    if (!file.has("effect"))
        return {};
    return {file.keyed("effect", [](const TableRow& row) {
        return EffectRow{row.get<std::string>("name"), row.get<int>("sound", 0)};
    })};
}

} // namespace quillomo
