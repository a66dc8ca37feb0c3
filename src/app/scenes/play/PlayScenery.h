#pragma once

#include "app/rules/field/Field.h"
#include "platform/scene/Task.h"

#include <vector>

namespace quillomo {

struct PlayContext;

/// Adds all that stands still round the field: the background, the floor and the masks at the sides.
void addScenery(PlayContext& play);

/// Shows the rows that wait below the floor, lets the field sink into place, and then calls `done`: at once
/// when there are no such rows.
void executePreview(PlayContext& play, std::vector<FieldRow> underFloor, Callback done);

} // namespace quillomo
