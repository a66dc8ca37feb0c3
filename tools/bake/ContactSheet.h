#pragma once

#include <filesystem>
#include <string>

namespace quillomo {

class Drawings;

/// A PNG that shows, each over its name, all the pictures and fonts of a folder, a list or a drawing.
[[nodiscard]] std::string drawContactSheet(const std::filesystem::path& source, const Drawings& drawings);

} // namespace quillomo
