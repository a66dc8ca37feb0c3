/*
 * Works out which upright copy SDL's software backend would make of a four-cornered shape, and
 * what is left of that copy after clipping. uprightCopyOf takes two opposite corners from
 * diagonalOf, cuts them down to whole-pixel rectangles and picks the kind of copy. Those
 * rectangles fit clipUnscaled for a copy of equal sizes and clipScaled for the others. Both treat
 * the two axes separately through one helper each. Nothing is drawn and no state is kept, so
 * results depend on the arguments alone.
 */
#include "platform/graphics/UprightCopies.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace quillomo::blitting {
namespace {

/// SDL scales a picture past the output's edge into one of its own; those of more pixels than this are left
/// to it.
constexpr std::int64_t LARGEST_PICTURE = std::int64_t{4096} * 4096;

/// Clips a copy that is not scaled along one axis as SDL_UpperBlit does: to the texture, then to the clip.
void clipAlong(int& source, int& target, int& length, int textureLength, int clipStart, int clipLength) {
    // What lies before the texture is dropped, and the target moves on by as much: source -3,
    // target 10 and length 8 become 0, 13 and 5.
    if (source < 0) {
        length += source;
        target -= source;
        source = 0;
    }
    // The length may turn negative here or below; the caller looks at its sign only after both
    // axes are done.
    length = std::min(length, textureLength - source);
    if (const int over = clipStart - target; over > 0) {
        length -= over;
        target += over;
        source += over;
    }
    // Only the length shrinks at the far end. Target 14 and length 10 in a clip that starts at 14
    // and is 6 long reach 4 too far, which leaves 6.
    if (const int over = target + length - clipStart - clipLength; over > 0)
        length -= over;
}

/// Clips a scaled copy along one axis as SDL_UpperBlitScaled does, in its doubles: the source to the texture,
/// then the target to the clip.
void clipScaledAlong(double& source0, double& source1, double& target0, double& target1, double scaling,
                     int textureLength, int clipStart, int clipLength) {
    // `scaling` is target pixels per source pixel. At 2, a source edge of -3 moves the target edge
    // on by 6, so what remains is still drawn in the same place.
    if (source0 < 0) {
        target0 -= source0 * scaling;
        source0 = 0;
    }
    if (source1 > textureLength) {
        target1 -= (source1 - textureLength) * scaling;
        source1 = textureLength;
    }
    // Measured from the clip's start, the clip runs from 0 to its length; the shift is undone at
    // the end.
    target0 -= clipStart;
    target1 -= clipStart;
    // Here the way back divides: a target edge 5 before the clip at scaling 2 takes 2.5 from the
    // source, a fraction that must survive until the caller rounds.
    if (target0 < 0) {
        source0 -= target0 / scaling;
        target0 = 0;
    }
    if (target1 > clipLength) {
        source1 -= (target1 - clipLength) / scaling;
        target1 = clipLength;
    }
    target0 += clipStart;
    target1 += clipStart;
}

} // namespace

std::pair<int, int> diagonalOf(const Vertex* corners) {
    const auto x = [&](int corner) { return corners[corner].position.x; };
    const auto y = [&](int corner) { return corners[corner].position.y; };
    constexpr int K0 = 0;
    constexpr int K1 = 2;
    constexpr int K2 = 3;
    // A corner wins only when neither its x nor its y is greater than the other's. If no corner
    // wins, K2 is the answer without having been proved the smallest. For (0,0), (10,0), (10,10),
    // (0,10) this gives 0, and the search for b below gives 2.
    int a = 0;
    if (x(K0) <= x(K1) && y(K0) <= y(K1))
        a = x(K0) <= x(K2) && y(K0) <= y(K2) ? K0 : K2;
    else
        a = x(K1) <= x(K2) && y(K1) <= y(K2) ? K1 : K2;
    int b = 0;
    if (x(K0) >= x(K1) && y(K0) >= y(K1))
        b = x(K0) >= x(K2) && y(K0) >= y(K2) ? K0 : K2;
    else
        b = x(K1) >= x(K2) && y(K1) >= y(K2) ? K1 : K2;
    return {a, b};
}

// After `None` neither rectangle may be used: `source` can already be written by then, while
// `target` may be untouched.
Copy uprightCopyOf(const Vertex* corners, int textureWidth, int textureHeight, int outputWidth,
                   int outputHeight, SDL_Rect& source, SDL_Rect& target) {
    const auto [a, b] = diagonalOf(corners);
    const auto width = static_cast<float>(textureWidth);
    const auto height = static_cast<float>(textureHeight);
    SDL_Rect from{static_cast<int>(corners[a].source.x * width),
                  static_cast<int>(corners[a].source.y * height), 0, 0};
    // The size is measured from the start after its fraction was cut off. Edges at 10.6 and 20.4
    // texels give a start of 10 and a width of 10.4, cut to 10.
    from.w = static_cast<int>(corners[b].source.x * width - static_cast<float>(from.x));
    from.h = static_cast<int>(corners[b].source.y * height - static_cast<float>(from.y));
    // Flipped ones are drawn otherwise, and those of no texels as plain rectangles.
    if (from.w <= 0 || from.h <= 0)
        return Copy::None;
    const SDL_Rect whole{0, 0, textureWidth, textureHeight};
    // Only the source is cut to the texture. The target below keeps the full extent of the shape,
    // so a source that overhangs can turn an equal-sized copy into a scaled one.
    if (SDL_IntersectRect(&from, &whole, &source) == SDL_FALSE)
        return Copy::None;
    const SDL_FRect placed{corners[a].position.x, corners[a].position.y,
                           corners[b].position.x - corners[a].position.x,
                           corners[b].position.y - corners[a].position.y};
    const SDL_FRect output{0, 0, static_cast<float>(outputWidth), static_cast<float>(outputHeight)};
    if (SDL_HasIntersectionF(&placed, &output) == SDL_FALSE)
        return Copy::None;
    // Position and size lose their fractions separately: x 1.5 and width 2.5 become 1 and 2, so
    // the right edge goes from 4 to 3.
    target = {static_cast<int>(placed.x), static_cast<int>(placed.y), static_cast<int>(placed.w),
              static_cast<int>(placed.h)};
    // Equal sizes are settled before the output's edge is considered, so an unscaled copy that
    // sticks out is still `AsItIs`.
    if (source.w == target.w && source.h == target.h)
        return Copy::AsItIs;
    if (target.x >= 0 && target.y >= 0 && target.x + target.w <= outputWidth &&
        target.y + target.h <= outputHeight)
        return Copy::Scaled;
    // Such a picture is made for each drawing; one too large to be made is left to SDL.
    const bool made = target.w > 0 && target.h > 0 && target.w <= std::numeric_limits<std::uint16_t>::max() &&
                      target.h <= std::numeric_limits<std::uint16_t>::max() &&
                      static_cast<std::int64_t>(target.w) * target.h <= LARGEST_PICTURE;
    // The area is multiplied in 64 bits because 65535 * 65535 would overflow an int. A target of
    // 8192 by 2048 has exactly the largest area and is still made.
    return made ? Copy::ScaledAhead : Copy::None;
}

bool clipUnscaled(SDL_Rect source, SDL_Rect target, int textureWidth, int textureHeight, const SDL_Rect& clip,
                  SDL_Rect& clippedSource, SDL_Rect& clippedTarget) {
    // The source's width and height serve as the one length for both rectangles; the target's own
    // size is not read.
    clipAlong(source.x, target.x, source.w, textureWidth, clip.x, clip.w);
    clipAlong(source.y, target.y, source.h, textureHeight, clip.y, clip.h);
    clippedSource = source;
    clippedTarget = {target.x, target.y, source.w, source.h};
    return source.w > 0 && source.h > 0;
}

bool clipScaled(const SDL_Rect& source, const SDL_Rect& target, int textureWidth, int textureHeight,
                const SDL_Rect& clip, SDL_Rect& clippedSource, SDL_Rect& clippedTarget) {
    double targetX0 = target.x;
    double targetY0 = target.y;
    double targetX1 = targetX0 + target.w;
    double targetY1 = targetY0 + target.h;
    double sourceX0 = source.x;
    double sourceY0 = source.y;
    double sourceX1 = sourceX0 + source.w;
    double sourceY1 = sourceY0 + source.h;
    // Source sizes must not be 0, since they divide here; uprightCopyOf gives no such source
    // unless it returns `None`.
    clipScaledAlong(sourceX0, sourceX1, targetX0, targetX1, static_cast<double>(target.w) / source.w,
                    textureWidth, clip.x, clip.w);
    clipScaledAlong(sourceY0, sourceY1, targetY0, targetY1, static_cast<double>(target.h) / source.h,
                    textureHeight, clip.y, clip.h);
    // Halves go away from zero, and start and size are rounded separately. Edges at 0.5 and 3 give
    // start 1 and size 3, which ends at 4; the intersections below cut such an overhang at the
    // texture and the clip.
    const auto rounded = [](double value) { return static_cast<int>(std::round(value)); };
    SDL_Rect finalSource{rounded(sourceX0), rounded(sourceY0), rounded(sourceX1 - sourceX0),
                         rounded(sourceY1 - sourceY0)};
    SDL_Rect finalTarget{rounded(targetX0), rounded(targetY0), rounded(targetX1 - targetX0),
                         rounded(targetY1 - targetY0)};
    const SDL_Rect whole{0, 0, textureWidth, textureHeight};
    SDL_IntersectRect(&whole, &finalSource, &clippedSource);
    SDL_IntersectRect(&clip, &finalTarget, &clippedTarget);
    return clippedTarget.w > 0 && clippedTarget.h > 0 && clippedSource.w > 0 && clippedSource.h > 0;
}

} // namespace quillomo::blitting
