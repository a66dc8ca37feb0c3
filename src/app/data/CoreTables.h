#pragma once

#include "app/data/RewardList.h"

#include <map>
#include <string>
#include <vector>

namespace quillomo {

class TableFile;

/// What a new player starts with.
struct InitRow {
    int ap = 0; ///< Stamina.
    int coin = 0;
    int diamond = 0;
    RewardList bag;
};

/// The catalogue entry of an item or a field object.
struct ElementRow {
    int id = 0;
    std::string name;
    std::string icon;
};

struct SoundRow {
    std::string music; ///< The file's name under "sound/", for effects too.
    bool loops = false;
    bool isMusic = false;
    double delayMs = 0;
    float volume = 1;
};

struct FeatureRow {
    int id = 0;
    int sortType = 0;
    int sortWeight = 0;
};

struct CoreTables {
    InitRow init;
    /// Always holds `ItemId::STAND_IN`.
    std::map<int, ElementRow> element;
    /// Empty when the file has no such table; the game is then silent.
    std::map<int, SoundRow> sound;
    std::vector<FeatureRow> unlockFeature;
    /// The tips under the title's loading bar.
    std::vector<std::string> tipsList;
    /// For the items and the boosts: the level in which each is first offered.
    std::map<int, int> itemUnlock;

    [[nodiscard]] static CoreTables read(const TableFile& file);
};

} // namespace quillomo
