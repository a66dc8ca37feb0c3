#pragma once

#include <vector>

namespace quillomo {

struct ActivityRow;
struct Services;

/// The activities that the server has switched on and that have not ended, in the order of their table.
[[nodiscard]] std::vector<const ActivityRow*> liveActivities(Services& services);

} // namespace quillomo
