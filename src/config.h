#pragma once

#include <string_view>

namespace quillomo {

namespace config {

/// Console verbosity: 0 none, 1 reduced, 2 verbose.
constexpr int DEBUG = 1;

// The design canvas, in points. It is portrait and of fixed height: the visible width follows the window.
constexpr int CONFIG_SCREEN_WIDTH = 768;
constexpr int CONFIG_SCREEN_HEIGHT = 1136;

/// The window's title, and the name of the per-user writable folder.
constexpr std::string_view GAME_NAME = "Quillomo";

} // namespace config

/// Decides prices, product ids and which buttons the settings menu has. `Windows` stands for a build without
/// online parameters and redeem codes.
enum class PlatformName { Linux, Android, Ios, Windows, Mac };

/// What may differ from one build to another. The defaults are those that ship.
struct Settings {
    PlatformName platform = PlatformName::Linux;

    /// Such as "time.example.org" or "https://example.org:8443". While it is empty the device clock answers.
    std::string_view timeServerHost;

    // A build reads only the saves that were written with the same two values.

    /// The cipher key of the save file.
    std::string_view stringKey = "zuvk";
    /// The secret in the save file's integrity hash.
    std::string_view secretKey = "q7Lm";
};

} // namespace quillomo
