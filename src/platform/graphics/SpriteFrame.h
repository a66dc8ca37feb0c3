#pragma once

#include "platform/Geometry.h"

#include <memory>

namespace quillomo {

class Texture;

/// A picture: a region of a texture, which it keeps alive. An empty frame draws nothing.
struct SpriteFrame {
    std::shared_ptr<Texture> texture;
    /// In pixels, from the texture's upper left corner.
    Rect region;

    explicit operator bool() const { return texture != nullptr; }
    [[nodiscard]] Size size() const { return region.size(); }

    /// The part of this picture within `part`, which is measured from its upper left corner.
    [[nodiscard]] SpriteFrame cropped(const Rect& part) const {
        return {texture,
                region.intersection({region.x + part.x, region.y + part.y, part.width, part.height})};
    }
};

enum class Blend { Normal, Additive };

enum class Filter { None, Grey, Blur };

} // namespace quillomo
