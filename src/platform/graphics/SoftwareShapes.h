#pragma once

#include "platform/graphics/Vertex.h"

#include <array>

struct SDL_Texture;

namespace quillomo {

/// How SDL's software renderer draws a textured shape that it is sent as the triangles 0, 1, 2 and 0, 2, 3 of
/// its corners, their sources from 0 to 1 across the texture. It takes the corners in whole pixels of the
/// output and of the texture, cutting off their fractions: so two shapes that it draws the same way from the
/// same whole pixels are drawn alike, wherever their corners lie between those.
struct SoftwareShape {
    enum class Drawn {
        /// A rectangle of one colour, copied from pixels of the texture to pixels of the output, and scaled
        /// if their sizes differ.
        Copied,
        /// Any other shape, as two triangles between whole pixels.
        AsTriangles,
        /// Without a texture, or a rectangle whose source runs backwards or has no width, which SDL flips or
        /// fills from the exact corners.
        Otherwise,
    };
    Drawn drawn = Drawn::Otherwise;
    /// For a copied shape, the pixels copied from the texture and to the output: x, y, width, height.
    std::array<int, 4> source{};
    std::array<int, 4> target{};
};

[[nodiscard]] SoftwareShape softwareShapeOf(const Quad& corners, SDL_Texture* texture);

} // namespace quillomo
