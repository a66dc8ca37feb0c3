#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quillomo {

class Resources;

/// Is told, after each item, the name of the next ("-1" after the last) and the share that is done.
using PreloadReport = std::function<void(const std::string& next, double done)>;

/// Releases all that is unused, then loads the items one after the other. A name without ".png" is a sheet's.
void preloadInTurn(Resources& resources, std::vector<std::string> items, PreloadReport report);

} // namespace quillomo
