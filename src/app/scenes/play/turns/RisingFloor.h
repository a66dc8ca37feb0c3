#pragma once

#include "app/rules/field/Field.h"
#include "platform/scene/Task.h"

#include <deque>

namespace quillomo {

struct PlayContext;

/// Pushes new rows in from below when the field runs low.
class RisingFloor {
public:
    explicit RisingFloor(PlayContext& play) : play_(play) {}

    /// The rows that should rise now; 0 while anything is over the dead line.
    [[nodiscard]] int takeRowsToRaise();
    /// `done` is called with the pictures refreshed, also when the level has no rows left.
    void raise(int rows, Callback done);

private:
    void raiseNextRow();
    void callfunAfterOnceRaiseAni();

    PlayContext& play_;
    std::deque<FieldRow> rowsToCome_;
    Callback done_;
};

} // namespace quillomo
