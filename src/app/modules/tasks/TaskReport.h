#pragma once

#include "app/data/TaskTables.h"

#include <optional>

namespace quillomo {

/// Something that main-line and daily tasks may count: `{.type = TaskType::UseProps, .key = item}`.
struct TaskReport {
    TaskType type = TaskType::PassNum;
    /// The item of `UseProps`, the pet of `DesPetLevel` and `UsePet`, the colour of `DesCancelBubble`, and 0
    /// for `TopScoreNum`.
    std::optional<int> key;
    /// How many; the level of `PassLevel` and `DesPetLevel`; the new coin total of `HaveGold`.
    int value = 1;
    /// The coin total before the change.
    int oldGold = 0;
};

} // namespace quillomo
