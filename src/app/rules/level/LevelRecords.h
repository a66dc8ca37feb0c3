#pragma once

#include "app/rules/field/Field.h"

#include <map>
#include <optional>
#include <vector>

namespace quillomo {

/// The field that a level starts with.
struct InitialField {
    /// All but the monsters, with the bombs of the pre-level prop in place.
    Field field;
    FieldGrid<ElementId> monsterCentres;
    /// The row just below the floor comes first.
    std::vector<FieldRow> underFloor;
};

using MonsterStatsByKind = std::map<ElementId, MonsterStats>;

/// When a level wants rows to rise.
struct RaiseLimit {
    /// One row every so many falls, which no level ever reaches.
    int nStep = 1000000;
    /// With fewer objects on the field than a key, its number of rows rise.
    std::map<int, int> tbRaiseAmount;
};

struct RaiseRequest {
    /// The rows wanted.
    int nRaiseHeight = 0;
    /// The play scene's stage number.
    int nDifficulty = 0;
};

/// One row for each that was wanted, in the order in which they rise; none when nothing is left to rise.
using RaiseRows = std::optional<std::vector<FieldRow>>;

} // namespace quillomo
