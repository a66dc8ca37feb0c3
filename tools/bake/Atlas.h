#pragma once

#include "bake/Pictures.h"
#include "bake/image/Image.h"

#include <filesystem>
#include <vector>

namespace quillomo {

class Plan;

struct Atlas {
    /// The file that holds it.
    std::filesystem::path picture;
    int width = 0;
    int height = 0;
    /// Where each picture lies, in the order given.
    std::vector<PixelRect> frames;
};

enum class AtlasSharing {
    /// The atlas is written to its path.
    Alone,
    /// An atlas of the same pictures in the same places as one planned before, which is byte for byte the
    /// same, is not written again: its `picture` is the earlier one's.
    WithIdentical,
};

/// Plans one PNG that holds all the pictures, neither turned nor trimmed. Their names must differ. It says
/// how many pixels its pictures have for a point on screen, where that is not one.
Atlas addAtlas(Plan& plan, const std::filesystem::path& path, const std::vector<Picture>& pictures,
               const Origin& origin, AtlasSharing sharing = AtlasSharing::Alone, double pixelsPerPoint = 1);

} // namespace quillomo
