#pragma once

#include "platform/scene/Task.h"

namespace quillomo {

struct PlayContext;

// Each plays one monster's action from its wind-up to its rest, changes the field, and then calls `done`.

/// A mushroom spits balls onto the field, one after the other.
void recSpitBall(PlayContext& play, int key, const Callback& done);

/// A snail freezes plain balls, one after the other.
void recSpitIce(PlayContext& play, int key, const Callback& done);

/// A long-mouth sucks bombs off their balls, all at once.
void recSwallowBomb(PlayContext& play, int key, const Callback& done);

} // namespace quillomo
