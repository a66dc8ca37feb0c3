#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace quillomo {

/// The named colours, each in five shades.
class Palette {
public:
    explicit Palette(const std::filesystem::path& file);

    /// A shade, from "pale" to "deep", of a named colour; those of a "#rrggbb" are derived from it.
    [[nodiscard]] std::string shade(const std::string& color, std::string_view shade) const;

    /// The markup of each colour's two gradients.
    [[nodiscard]] std::string gradients() const;

private:
    std::map<std::string, std::array<std::string, 5>> colors_;
};

/// The colour that lies `share` of the way between two of the form "#rgb" or "#rrggbb".
[[nodiscard]] std::string mixColors(const std::string& from, const std::string& to, double share);

} // namespace quillomo
