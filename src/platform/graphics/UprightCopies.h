#pragma once

// Where SDL's software backend copies a shape that it takes for an upright rectangle, and how it clips the
// copy.

#include "platform/graphics/Vertex.h"

#include <SDL.h>

#include <utility>

namespace quillomo::blitting {

/// The two corners of the second triangle that SDL's software backend takes for the top left and the
/// bottom right of a rectangle.
std::pair<int, int> diagonalOf(const Vertex* corners);

/// How SDL's software backend copies a picture upright: as it is, scaled into the output, or scaled first
/// into a picture of its own, as it does one that reaches past the output's edge.
enum class Copy { None, AsItIs, Scaled, ScaledAhead };

/// Where SDL's software backend copies a shape that it takes for a rectangle, from within the texture and
/// before clipping, and how; `None` unless it copies it upright.
Copy uprightCopyOf(const Vertex* corners, int textureWidth, int textureHeight, int outputWidth,
                   int outputHeight, SDL_Rect& source, SDL_Rect& target);

/// Clips a copy that is not scaled as SDL_UpperBlit does; false if nothing is left.
bool clipUnscaled(SDL_Rect source, SDL_Rect target, int textureWidth, int textureHeight, const SDL_Rect& clip,
                  SDL_Rect& clippedSource, SDL_Rect& clippedTarget);
/// Clips a scaled copy as SDL_UpperBlitScaled does; false if nothing is left.
bool clipScaled(const SDL_Rect& source, const SDL_Rect& target, int textureWidth, int textureHeight,
                const SDL_Rect& clip, SDL_Rect& clippedSource, SDL_Rect& clippedTarget);

} // namespace quillomo::blitting
