#pragma once

#include "bake/drawing/Drawing.h"

#include <filesystem>
#include <string>
#include <vector>

namespace quillomo {

class Drawings;

struct Picture {
    /// The name of its file or frame, such as "shelf.png".
    std::string name;
    Drawing drawing;
};

struct BitmapFont {
    std::string name;
    std::u32string characters;
    /// One for each character.
    std::vector<Picture> glyphs;
    Origin origin;
};

struct PictureSet {
    std::vector<Picture> pictures;
    std::vector<BitmapFont> fonts;
};

/// The drawings and lists under a folder, at any depth, but for those in folders named "parts".
[[nodiscard]] std::vector<std::filesystem::path> pictureSources(const std::filesystem::path& folder);

/// What a drawing, a list, or all the `pictureSources` of a folder describe.
[[nodiscard]] PictureSet collectPictures(const std::filesystem::path& source, const Drawings& drawings);

} // namespace quillomo
