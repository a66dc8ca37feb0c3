#pragma once

#include "bake/SourceError.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quillomo {

struct SourceLine {
    std::string text;
    Origin origin;
};

[[nodiscard]] std::string readFile(const std::filesystem::path& file);

/// The lines of a file that are neither blank nor begin with "#".
[[nodiscard]] std::vector<SourceLine> readLines(const std::filesystem::path& file);

/// Makes the folder if need be. Other processes see the old file or the new one, never a part of it.
void writeFile(const std::filesystem::path& file, std::string_view bytes);

/// The files under a folder at any depth, sorted; none if there is no such folder.
[[nodiscard]] std::vector<std::filesystem::path> filesUnder(const std::filesystem::path& folder,
                                                            std::string_view extension = {});

} // namespace quillomo
