#pragma once

#include "app/data/TaskTables.h"
#include "platform/scene/Task.h"

namespace quillomo {

struct Services;

/// What a go button may ask of the board that it is on.
struct BoardActions {
    /// Takes the board away, before a scene is pushed.
    Callback remove;
    Callback reloadDailyList;
};

/// Sends the player to where a task of this type is done.
void goToWhichPlace(Services& services, TaskType type, const BoardActions& board = {});

} // namespace quillomo
