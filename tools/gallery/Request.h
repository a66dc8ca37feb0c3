/*
 * Holds the gallery's command line twice: as the usage text and as the structure that parse()
 * fills. The defaults of `frame`, `strip` and `every` stand in both, so a change to one needs the
 * other.
 */
#pragma once

#include "config.h"
#include "platform/Geometry.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillomo {

constexpr std::string_view GALLERY_USAGE = R"(Usage: gallery [OPTION...] DIR [NAME...]
       gallery --list [NAME...]
       gallery --check [NAME...]

Draws screens of the game to DIR/NAME.png, by default all. A NAME may be the beginning of several.

  --size WxH   the window's size in pixels (768x1136)
  --frame N    take the picture N frames later (0)
  --strip N    take N pictures and set them side by side (1)
  --every N    the frames between two pictures of a strip (6)
  --list       print the names
  --check      build the screens without drawing them

The exit status is 1 when a screen logs an error.
)";

/// What the command line asks for.
struct GalleryRequest {
    enum class Mode { Draw, List, Check };

    Mode mode = Mode::Draw;
    // Set only in `Mode::Draw`, from the first word that is not an option or its value.
    std::string folder;
    // Never empty after parse(): when no name is given it holds one empty string, with which every
    // screen's name begins.
    std::vector<std::string> names;
    Size size{config::CONFIG_SCREEN_WIDTH, config::CONFIG_SCREEN_HEIGHT};
    int frame = 0;
    int strip = 1;
    int every = 6;

    /// Throws `std::invalid_argument`.
    [[nodiscard]] static GalleryRequest parse(std::span<const std::string> arguments);
};

} // namespace quillomo
