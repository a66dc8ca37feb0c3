#include "app/data/GameTables.h"

#include "app/data/CoreTables.h"

namespace quillomo {

GameTables::GameTables(const TableFile& file) {
    add<CoreTables>(file);
}

} // namespace quillomo
