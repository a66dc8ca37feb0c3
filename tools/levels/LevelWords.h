#pragma once

#include "app/data/LevelTables.h"
#include "app/rules/field/Element.h"
#include "levels/LevelLine.h"

#include <string_view>
#include <vector>

// The vocabulary of the level format. A word that is not in it fails its line.

namespace quillomo {

/// A row of a picture, with the line that it stands on.
struct DrawnRow {
    LevelLine line;
    CellCodeRow codes;
};

[[nodiscard]] DrawnRow readRow(const LevelLine& line);

/// The ball colour or the colour slot that a cell code names; 0 for none.
[[nodiscard]] int colorNamedBy(CellCode code);

/// A colour, an obstacle or a monster by its name: "red", "ice", "slime".
[[nodiscard]] ElementId elementNamed(std::string_view name, const LevelLine& line);
[[nodiscard]] std::string_view nameOf(ElementId id);

/// A ball colour by its name, or a colour slot by its digit.
[[nodiscard]] int colorNamed(std::string_view name, const LevelLine& line);

/// A slot of a falling group by its compass name: "c", "n", "ne"...
[[nodiscard]] int groupSlotNamed(std::string_view name, const LevelLine& line);

} // namespace quillomo
