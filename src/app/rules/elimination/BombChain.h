#pragma once

#include "app/rules/field/CellSet.h"
#include "app/rules/field/Element.h"

namespace quillomo {

struct Field;
struct PassMaps;

/// Sets off every bomb and every range, row and column machine that the pass has reached, then those that
/// their blasts reach, and so on. A bomb leaves the field as it goes off; a machine stays until the commit.
void recFindBomb(Field& field, PassMaps& maps);

/// Marks the blast of one bomb or machine, and returns the cells that pass it on.
CellSet bomb2Elim(const Field& field, PassMaps& maps, Cell origin, BombType bomb);

/// The balls of a colour that a same-colour bomb aims at: all that no fuzzball covers.
[[nodiscard]] CellSet getSameColorExplosionRange(const Field& field, ElementId color);

} // namespace quillomo
