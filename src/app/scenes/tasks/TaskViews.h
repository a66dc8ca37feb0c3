#pragma once

#include "app/modules/tasks/DailyTasks.h"
#include "platform/widgets/ListView.h"

#include <string_view>

// Pieces that several task screens share.

namespace quillomo {

/// How long a view waits before it is rebuilt, so that the touch that changed it has ended.
inline constexpr double REBUILD_DELAY = 0.05;

/// A square tile with the prize's picture and its count, after `times`: the main-line card writes "x", the
/// pop-ups and the daily rows the sign of their figures' font.
Node& addPrizeTile(Services& services, Node& parent, const Prize& prize, Vec2 at, float side,
                   std::string_view times = "×");

/// A bar with "reached/target" over it.
Node& addTaskProgress(Services& services, Node& parent, TaskProgress progress, Vec2 at);

/// A vertical list without rows, centred on `at`.
ListView& addRowList(Node& parent, Size size, Vec2 at, float rowHeight, ListView::RowBuilder builder);

} // namespace quillomo
