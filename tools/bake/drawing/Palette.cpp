/*
 * Looks up the shades of named colours, derives those of "#" colours and writes SVG gradients. The
 * constructor reads a name and five shades from each line and checks them with channelsOf, so that
 * later mixing can rely on their form. The order of SHADES links everything: it is the order of
 * the words in a line, of the arrays in colors_ and of DERIVED_LIGHTNESS.
 */
#include "bake/drawing/Palette.h"

#include "bake/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace quillomo {
namespace {

constexpr std::array<std::string_view, 5> SHADES{"pale", "light", "base", "dark", "deep"};
/// How far each derived shade lies toward white, or if negative toward black.
constexpr std::array<double, 5> DERIVED_LIGHTNESS{0.7, 0.35, 0, -0.22, -0.55};

std::array<int, 3> channelsOf(const std::string& color) {
    if ((color.size() != 4 && color.size() != 7) || color[0] != '#' ||
        color.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        throw std::runtime_error("'" + color + "' is not of the form #rrggbb");
    // One digit a channel for "#rgb", two for "#rrggbb". A single digit is doubled by 17, so
    // "#f80" gives 255, 136 and 0.
    const size_t digits = color.size() / 3;
    std::array<int, 3> channels{};
    for (size_t i = 0; i < channels.size(); ++i)
        channels[i] = std::stoi(color.substr(1 + i * digits, digits), nullptr, 16) * (digits == 1 ? 17 : 1);
    return channels;
}

} // namespace

// Accepts both forms but returns six digits. A share outside 0 to 1 is clamped. Halfway from
// "#000" to "#fff" is 127.5, rounded to "#808080".
std::string mixColors(const std::string& from, const std::string& to, double share) {
    const auto a = channelsOf(from);
    const auto b = channelsOf(to);
    std::string mixed = "#";
    for (size_t i = 0; i < a.size(); ++i)
        mixed += fmt::format("{:02x}", std::lround(std::lerp(a[i], b[i], std::clamp(share, 0.0, 1.0))));
    return mixed;
}

Palette::Palette(const std::filesystem::path& file) {
    for (const SourceLine& line : readLines(file)) {
        std::istringstream words(line.text);
        std::string name;
        words >> name;
        for (std::string& shade : colors_[name]) {
            words >> shade;
            // Called only for its exception. A new colour with too few shades fails here too, as
            // the missing ones stay empty.
            blaming(line.origin, [&] { return channelsOf(shade); });
        }
    }
}

std::string Palette::shade(const std::string& color, std::string_view shade) const {
    const auto index = static_cast<size_t>(std::ranges::find(SHADES, shade) - SHADES.begin());
    if (index == SHADES.size())
        throw std::runtime_error(fmt::format("there is no shade '{}'", shade));
    if (color.starts_with('#')) {
        // The sign picks the end to mix with and the size the share: the deep shade of "#fff" lies
        // 0.55 toward black, "#737373".
        const double lightness = DERIVED_LIGHTNESS[index];
        return mixColors(color, lightness > 0 ? "#fff" : "#000", std::abs(lightness));
    }
    const auto found = colors_.find(color);
    if (found == colors_.end())
        throw std::runtime_error("the palette has no colour '" + color + "'");
    return found->second[index];
}

std::string Palette::gradients() const {
    std::string markup;
    // The map is sorted by name, so the markup does not depend on the order in the file. The
    // linear gradient takes the colour's name as its id, and the radial one adds "-ball".
    for (const auto& [name, shades] : colors_) {
        markup += fmt::format(
            R"(<linearGradient id="{0}" x2="0" y2="1"><stop stop-color="{2}"/>)"
            R"(<stop offset=".55" stop-color="{3}"/><stop offset="1" stop-color="{5}"/></linearGradient>)"
            R"(<radialGradient id="{0}-ball" cx=".38" cy=".3" r=".78"><stop stop-color="{1}"/>)"
            R"(<stop offset=".25" stop-color="{2}"/><stop offset=".6" stop-color="{3}"/>)"
            R"(<stop offset="1" stop-color="{4}"/></radialGradient>)",
            name, shades[0], shades[1], shades[2], shades[3], mixColors(shades[2], shades[3], 0.6));
    }
    return markup;
}

} // namespace quillomo
