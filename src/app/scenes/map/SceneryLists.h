#pragma once

#include "app/modules/MapProgress.h"
#include "platform/Geometry.h"

#include <vector>

// What stands in the map's background layers, in the order of building. The chapters are the four seasons.

namespace quillomo {

struct SceneryPiece {
    const char* picture;
    /// From the foot of the screen's centre line.
    Vec2 at;
    bool mirrored = false;
    float scale = 1;
};

using SceneryList = std::vector<SceneryPiece>;

[[nodiscard]] SceneryList cloudPieces();
[[nodiscard]] SceneryList mountainPieces(MapKind kind);
[[nodiscard]] SceneryList floatingPieces(MapKind kind);

} // namespace quillomo
