#pragma once

#include "app/rules/field/Field.h"

#include <map>

namespace quillomo {

/// Whether any object or monster stands over the dead line, in which case nothing rises.
[[nodiscard]] bool isHaveObjectOverDeadline(const Field& field);

/// The cells up to height 11 that hold a ball or an obstacle.
[[nodiscard]] int getElementSum(const Field& field);

/// The rows that can rise before something crosses the dead line.
[[nodiscard]] int getMaxRaiseAmount(const Field& field);

/// The rows to raise now. `tbRaiseAmount` gives the rows wanted when fewer than so many elements are left;
/// with `isStepDue` at least one is wanted.
[[nodiscard]] int rowsToRaise(const Field& field, const std::map<int, int>& tbRaiseAmount, bool isStepDue);

/// Moves everything up by one height and puts the row on the floor.
void groundObjectRaise(Field& field, const FieldRow& row);

} // namespace quillomo
