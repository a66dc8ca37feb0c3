#pragma once

#include <filesystem>

namespace quillomo {

class Plan;

/// Plans the ".plist" and the ".png" of a ".particles" script; `stem` is their path without an extension.
void addParticles(Plan& plan, const std::filesystem::path& script, const std::filesystem::path& stem);

} // namespace quillomo
