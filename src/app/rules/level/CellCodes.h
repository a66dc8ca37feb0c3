#pragma once

#include "app/data/LevelTables.h"
#include "app/rules/field/Field.h"
#include "app/rules/level/LevelColors.h"

#include <optional>

namespace quillomo {

/// The codes after these are diamond balls and reward boxes in the colours of the six slots.
inline constexpr int DIAMOND_SLOT_BASE = 8000;
inline constexpr int REWARD_SLOT_BASE = 8006;

struct DecodedCell {
    CellContent content;
    /// The monster whose centre the cell is.
    std::optional<ElementId> monster;

    /// A ball that carries nothing and that nothing covers.
    [[nodiscard]] bool isPlainBall() const;
};

/// Reads a cell code in the colours of this play.
[[nodiscard]] DecodedCell swap(CellCode code, const LevelColors& colors);

/// Reads a row that is to rise. Such a row holds no monster.
[[nodiscard]] FieldRow swap(const CellCodeRow& codes, const LevelColors& colors);

} // namespace quillomo
