#pragma once

#include "bake/Pictures.h"
#include "bake/image/Image.h"

#include <filesystem>
#include <vector>

namespace quillomo {

class Plan;

struct Atlas {
    int width = 0;
    int height = 0;
    /// Where each picture lies, in the order given.
    std::vector<PixelRect> frames;
};

/// Plans one PNG that holds all the pictures, neither turned nor trimmed. Their names must differ.
Atlas addAtlas(Plan& plan, const std::filesystem::path& path, const std::vector<Picture>& pictures,
               const Origin& origin);

} // namespace quillomo
