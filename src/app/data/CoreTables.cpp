/*
 * Reads the tables that the game needs from its start, one small reader for each kind of row.
 * `init`, `element`, `unlock_feature` and `itemUnlock` are read without asking whether they exist;
 * `sound` and `tipsList` may be missing and are then empty.
 */
#include "app/data/CoreTables.h"

#include "app/data/ItemId.h"
#include "app/data/TableFile.h"

namespace quillomo {
namespace {

InitRow readInit(const TableRow& row) {
    return {.ap = row.get<int>("ap"),
            .coin = row.get<int>("coin"),
            .diamond = row.get<int>("diamond"),
            .bag = readRewards(row, "prop_id", "prop_count")};
}

ElementRow readElement(const TableRow& row) {
    return {.id = row.id(), .name = row.get<std::string>("name"), .icon = row.get<std::string>("icon")};
}

SoundRow readSound(const TableRow& row) {
    // Decides the volume too: music gets 1 and its "volume" column is not read, while an effect
    // must have one.
    const bool isMusic = row.get("isbg", 0) == 1;
    return {.music = row.get<std::string>("music"),
            .loops = row.get<int>("isLoop") == -1,
            .isMusic = isMusic,
            .delayMs = row.get<double>("delay"),
            .volume = isMusic ? 1 : row.get<float>("volume")};
}

FeatureRow readFeature(const TableRow& row) {
    // The id comes from a column here, not from the row's key as in `readElement`.
    return {.id = row.get<int>("id"),
            .sortType = row.get<int>("sort_type"),
            .sortWeight = row.get<int>("sort_wight")};
}

std::string readTip(const TableRow& row) {
    return row.get<std::string>("data");
}

int readUnlockLevel(const TableRow& row) {
    // An item without the column gets level 0.
    return row.get("unlock_section", 0);
}

} // namespace

CoreTables CoreTables::read(const TableFile& file) {
    file.requireRow("element", ItemId::STAND_IN);
    return {.init = readInit(file.row("init", 1)),
            .element = file.keyed("element", readElement),
            .sound = file.has("sound") ? file.keyed("sound", readSound) : std::map<int, SoundRow>{},
            .unlockFeature = file.scanned("unlock_feature", readFeature),
            .tipsList = file.has("tipsList") ? file.scanned("tipsList", readTip) : std::vector<std::string>{},
            .itemUnlock = file.keyed("itemUnlock", readUnlockLevel)};
}

} // namespace quillomo
