#pragma once

#include "platform/graphics/ChangedAreas.h"
#include "platform/graphics/Vertex.h"

#include <vector>

namespace quillomo {

/// Whether a shape, four corners round it, can be cut into pieces that end on whole pixels and give the
/// pixels that it gives there: an upright rectangle of one colour, whose texture's corners are a
/// parallelogram, so that both of its triangles and any piece of it interpolate the same affine map. A
/// rasteriser takes the pixels whose middles a piece holds, and the cuts run between them.
[[nodiscard]] bool cutsExactly(const Vertex* corners);
/// Adds the piece of such a shape that lies in the area, four corners in the order of the shape's, if it has
/// one, and says whether the piece gives the shape's pixels there. Of a shape textured with a texture of
/// `texels` pixels (none if it is not), whose sources run from 0 to 1 across it, it adds none and says not
/// where the texture's coordinate at the middle of a pixel of the piece comes so near the edge between two of
/// its pixels that the rasteriser, which samples it nearest and interpolates the coordinate from the piece's
/// corners rather than the whole's, might take the pixel on the other side.
[[nodiscard]] bool addPieceIn(const Vertex* corners, const PixelArea& area, Size texels,
                              std::vector<Vertex>& pieces);
/// Adds an upright rectangle of the area, one to one with the pixels of a texture of that size, in white.
void addCopyOf(const PixelArea& area, int width, int height, std::vector<Vertex>& pieces);
/// Adds an upright rectangle of the area in one colour.
void addFillOf(const PixelArea& area, Color color, std::vector<Vertex>& pieces);

} // namespace quillomo
