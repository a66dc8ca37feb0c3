#pragma once

#include "platform/graphics/Vertex.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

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

/// Mixes into a hash what decides the pixels of a shape, its sources from 0 to 1, that SDL's software
/// renderer draws: the whole pixels that it draws it from, where it cuts off the fractions of its corners.
[[nodiscard]] std::uint64_t mixedDrawnPixels(std::uint64_t hash, const Quad& pixels, SDL_Texture* texture);

/// An upright shape with its corners moved to whole pixels, rounded; any other as it is. SDL cuts the
/// fractions off an upright shape's corner and off its size apart, so a shape could end a pixel short of
/// where OpenGL fills it, and where two pieces meet between pixels, the column or row there could be left to
/// neither. From whole pixels it takes those whose middles the shape holds, as OpenGL does, and each piece
/// ends where the next begins. One thinner than that is left as it is, which SDL draws a pixel wide.
[[nodiscard]] Quad inWholePixels(const Quad& pixels);

/// Whether SDL, drawing any of the shapes, four corners each, with a texture of this size, would read pixels
/// from outside the texture, as its sums overflow (a mirrored picture of a wide texture shown large, say).
/// If so, `pieces` gets all of them again, those in halves, and those in halves, until SDL can sum each;
/// otherwise it is left alone. One that reaches far past the window would be cut into countless pieces, so
/// it is left whole.
bool cutForSdlSums(const Vertex* corners, std::size_t shapes, int textureWidth, int textureHeight,
                   std::vector<Vertex>& pieces);

} // namespace quillomo
