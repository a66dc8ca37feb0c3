#pragma once

#include <map>
#include <string>
#include <vector>

namespace quillomo {

/// Times are in seconds and sizes in megabytes.
using Figures = std::map<std::string, double>;

/// On a clock that all processes share.
[[nodiscard]] double steadySeconds();

[[nodiscard]] double quantile(std::vector<double> values, double share);

/// Runs the trial of that name. Each needs a process of its own, so that it starts cold and its memory can be
/// told.
[[nodiscard]] Figures runTrial(const std::string& name);

} // namespace quillomo
