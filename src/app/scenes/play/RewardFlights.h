#pragma once

#include "app/rules/field/Cell.h"
#include "platform/scene/Task.h"

namespace quillomo {

struct PlayContext;

/// Flies a meteor from the counter of the limit to a ball.
void launchMeteor(PlayContext& play, Cell target, Callback onArrival);

/// Pays for the aerolite of a star, counted from 0, and drops it from the altitude `y` onto its cell.
void dropAerolite(PlayContext& play, Node& layer, int star, float y, Cell target);

} // namespace quillomo
