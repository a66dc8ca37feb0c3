#pragma once

#include "platform/Geometry.h"

#include <optional>
#include <string>
#include <unordered_map>

namespace quillomo {

/// Named regions of one texture, as a ".plist" file lists them.
struct Sheet {
    std::string texturePath;
    std::unordered_map<std::string, Rect> frames;

    /// Empty for a file that is damaged, or is some other property list.
    [[nodiscard]] static std::optional<Sheet> load(const std::string& path);
};

} // namespace quillomo
