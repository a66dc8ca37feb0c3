/*
 * Reads each listed family while the object is being built, so an exception from one `read` means
 * there is no `GameTables` at all. `add` files a family under its type, and `get` finds it by that
 * type; asking for a family not listed here makes `at` throw.
 */
#include "app/data/GameTables.h"

#include "app/data/ActivityTables.h"
#include "app/data/BoostTables.h"
#include "app/data/CoreTables.h"
#include "app/data/EffectTables.h"
#include "app/data/GiftTables.h"
#include "app/data/GuideTables.h"
#include "app/data/LevelTables.h"
#include "app/data/MapTables.h"
#include "app/data/NameTables.h"
#include "app/data/PetTables.h"
#include "app/data/PriceTables.h"
#include "app/data/StoreTables.h"
#include "app/data/TaskTables.h"

namespace quillomo {

GameTables::GameTables(const TableFile& file) {
    add<CoreTables>(file);
    add<LevelTables>(file);
    add<MapTables>(file);
    add<PetTables>(file);
    add<EffectTables>(file);
    add<GiftTables>(file);
    add<GuideTables>(file);
    add<PriceTables>(file);
    add<StoreTables>(file);
    add<TaskTables>(file);
    add<BoostTables>(file);
    add<NameTables>(file);
    add<ActivityTables>(file);
}

} // namespace quillomo
