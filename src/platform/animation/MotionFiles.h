#pragma once

#include "platform/animation/AnimationData.h"
#include "platform/animation/ParticleData.h"

#include <map>
#include <stdexcept>

// The readers of the baked files. Each throws `DamagedMotionFile` for a text that it cannot use.

namespace quillomo {

struct DamagedMotionFile : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct AtlasPiece {
    /// In pixels of the atlas.
    Rect region;
    /// Where the piece stands in its drawing.
    Rect box;
};

using AtlasPieces = std::map<std::string, AtlasPiece, std::less<>>;

struct AtlasFile {
    /// The picture that the pieces lie in, relative to the atlas's folder; empty when it names none.
    std::string picture;
    AtlasPieces pieces;
};

[[nodiscard]] AtlasFile readAtlas(const std::string& text);
/// The animations' `picture` is left empty.
[[nodiscard]] std::vector<AnimationData> readAnimations(const std::string& text, const AtlasPieces& pieces);
[[nodiscard]] ParticleData readParticles(const std::string& text);
/// The folder of each animation, by its name.
[[nodiscard]] std::map<std::string, std::string> readAnimationIndex(const std::string& text);

} // namespace quillomo
