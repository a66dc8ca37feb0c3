#pragma once

#include <cstddef>
#include <functional>

namespace quillomo {

/// Calls `work` for 0 to count - 1 on all cores. If any call throws, the earliest fault is thrown again.
void parallelFor(size_t count, const std::function<void(size_t)>& work);

} // namespace quillomo
