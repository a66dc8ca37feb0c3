#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quillomo {

class Plan;

/// Plans the folder that a ".motion" script is baked to. Returns the names of its animations, each of which
/// is given the prefix.
std::vector<std::string> addAnimations(Plan& plan, const std::filesystem::path& script,
                                       const std::filesystem::path& folder, const std::string& prefix);

} // namespace quillomo
