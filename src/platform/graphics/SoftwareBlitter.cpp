/*
 * Decides which textured quads are drawn here rather than by SDL, and draws those in bands of rows
 * shared among threads. The static tests need no object and lead up to `kindOf`, whose answer a
 * caller needs before `draw`. `draw` sets up each shape as a stretch or as up to two triangles and
 * records their order in `pieces_`; `finish` then cuts the rows they meet into bands, fills these
 * and empties what was gathered. Everything gathered is meant for the one surface in `surface_`,
 * and the pieces point at pixels they do not own, so both must last until `finish` has run.
 */
#include "platform/graphics/SoftwareBlitter.h"

#include "platform/graphics/SoftwareBlitting.h"
#include "platform/graphics/SoftwareStretches.h"
#include "platform/graphics/SoftwareTriangles.h"
#include "platform/graphics/UprightCopies.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <limits>
#include <thread>
#include <utility>
#include <vector>

namespace quillomo {

using namespace blitting;

namespace {

/// Corners further out than this, in pixels, are left to SDL, whose sums of 32 bits may overflow there.
constexpr int FARTHEST_CORNER = 4096;
// An output of exactly this width or height is still drawn here, whereas a corner at exactly
// `FARTHEST_CORNER` already counts as too far.
constexpr int LARGEST_OUTPUT = 4096;
/// Drawing fewer pixels than this is not worth waking other threads for.
constexpr std::int64_t PIXELS_WORTH_SHARING = 40000;
/// Bands for each thread, so that one that meets fewer shapes takes another.
constexpr int BANDS_PER_THREAD = 8;
// Caps the default only: a count given to the constructor is not held to it.
constexpr unsigned MOST_THREADS = 16;

} // namespace

// The result lies between 1 and 16: 8 hardware threads give 7, 32 give 16, and the 0 that the
// library reports when it cannot tell gives 1.
unsigned SoftwareBlitter::defaultThreads() {
    // One is left to the rest of the game: its loop, sound and the pictures that it decodes ahead.
    return std::clamp(std::thread::hardware_concurrency(), 2U, MOST_THREADS + 1) - 1;
}

bool SoftwareBlitter::drawnAsTriangles(const Vertex* corners) {
    // As SDL's software backend tells a rectangle from the triangles 0 1 2 and 0 2 3: by the top left and
    // bottom right corners of the second, and its third corners and the first's, which must make right
    // angles with them; and by one colour for all four.
    const std::pair<int, int> diagonal = diagonalOf(corners);
    // `a` and `b` are the ends of the diagonal; `c` becomes the corner of 0 2 3 that is neither,
    // and `c2` that of 0 1 2. A diagonal from 0 to 2 gives 3 and 1.
    const int a = diagonal.first;
    const int b = diagonal.second;
    const auto x = [&](int corner) { return corners[corner].position.x; };
    const auto y = [&](int corner) { return corners[corner].position.y; };
    const int c = 0 != a && 0 != b ? 0 : (2 != a && 2 != b ? 2 : 3);
    const int c2 = 0 != a && 0 != b ? 0 : (1 != a && 1 != b ? 1 : 2);
    // The third corner must share its x with one end of the diagonal and its y with the other,
    // compared exactly, so a rectangle turned ever so slightly becomes triangles. With the
    // diagonal from (0, 0) to (10, 5), both (0, 5) and (10, 0) pass.
    const auto rightAngled = [&](int third) {
        return (x(a) == x(third) && y(b) == y(third)) || (y(a) == y(third) && x(b) == x(third));
    };
    if (!rightAngled(c) || !rightAngled(c2))
        return true;
    const std::uint32_t color = colorBits(corners[a].color);
    return color != colorBits(corners[b].color) || color != colorBits(corners[c].color) ||
           color != colorBits(corners[c2].color);
}

bool SoftwareBlitter::cornersLieNear(const Vertex* corners) {
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 position = corners[corner].position;
        // Written as a negated "less than" so that a position that is not a number, for which
        // every comparison is false, counts as far away.
        if (!(std::abs(position.x) < FARTHEST_CORNER && std::abs(position.y) < FARTHEST_CORNER))
            return false;
    }
    return true;
}

bool SoftwareBlitter::overflowsSdlSums(const Vertex* corners, int textureWidth, int textureHeight) {
    int farthest = 0;
    for (int corner = 0; corner < 4; ++corner) {
        const Point source = texturePoint(corners[corner], textureWidth, textureHeight);
        // The largest texture coordinate of all four corners serves for both triangles, so the
        // test may send a shape to SDL that would just have fitted, but not the other way round.
        farthest = std::max({farthest, source.x, source.y});
    }
    for (const std::array<int, 3> corner : {std::array{0, 1, 2}, std::array{0, 2, 3}}) {
        const Point d0 = fixedPoint(corners[corner[0]]);
        const Point d1 = fixedPoint(corners[corner[1]]);
        const Point d2 = fixedPoint(corners[corner[2]]);
        // The product is taken in 64 bits, since in 32 it could wrap and pass unseen. With a
        // farthest coordinate of 1024, a doubled area of 2097152 is the first to exceed the
        // largest int.
        if (static_cast<std::int64_t>(std::abs(crossProduct(d0, d1, d2.x, d2.y))) * farthest >
            std::numeric_limits<int>::max())
            return true;
    }
    return false;
}

SoftwareBlitter::Kind SoftwareBlitter::kindOf(const Vertex* corners, int mode, int textureWidth,
                                              int textureHeight, const SDL_Surface& output) {
    // `draw` hands the mode on to its pieces as a mere choice between adding and blending, so any
    // further mode let through here would be blended.
    if ((mode != SDL_BLENDMODE_BLEND && mode != SDL_BLENDMODE_ADD) || output.w > LARGEST_OUTPUT ||
        output.h > LARGEST_OUTPUT)
        return Kind::Sdl;
    if (drawnAsTriangles(corners)) {
        // Nearness is tested first, so that the cross products are taken only of corners within
        // that distance.
        return cornersLieNear(corners) && !overflowsSdlSums(corners, textureWidth, textureHeight)
                   ? Kind::Triangles
                   : Kind::Sdl;
    }
    SDL_Rect source{};
    SDL_Rect target{};
    if (uprightCopyOf(corners, textureWidth, textureHeight, output.w, output.h, source, target) ==
            Copy::None ||
        source.w > std::numeric_limits<std::uint16_t>::max() ||
        source.h > std::numeric_limits<std::uint16_t>::max())
        return Kind::Sdl;
    // SDL chooses its blitters by the orders of bytes; those for an output of another order than blue, green
    // and red are left to it.
    return blendsPlainly(*output.format) ? Kind::Upright : Kind::Sdl;
}

bool SoftwareBlitter::scalesWholeItself(const Vertex* corners, int mode, int textureWidth, int textureHeight,
                                        const SDL_Surface& output) {
    SDL_Rect source{};
    SDL_Rect target{};
    // `uprightCopyOf` is asked a second time because `kindOf` does not tell the ways of copying
    // upright apart. Asking `kindOf` first also rules out the modes and byte orders that go to
    // SDL.
    return kindOf(corners, mode, textureWidth, textureHeight, output) == Kind::Upright &&
           uprightCopyOf(corners, textureWidth, textureHeight, output.w, output.h, source, target) ==
               Copy::ScaledAhead;
}

void SoftwareBlitter::draw(SDL_Surface& surface, const TexturePixels& texture, const Vertex* corners,
                           std::size_t shapes, int mode, const SDL_Rect* wholeClip) {
    // One run of `finish` writes with one surface's layout, so pieces for another surface are
    // drawn before the members change. The former surface must therefore still exist here if
    // pieces are waiting for it.
    if (&surface != surface_ || surface.format != format_)
        finish();
    surface_ = &surface;
    format_ = surface.format;
    const Area clip = Area{0, 0, surface.w, surface.h}.intersection(
        {surface.clip_rect.x, surface.clip_rect.y, surface.clip_rect.w, surface.clip_rect.h});
    if (clip.isEmpty())
        return;
    const SDL_Rect clipRect{clip.x, clip.y, clip.w, clip.h};
    const bool adds = mode == SDL_BLENDMODE_ADD;
    // Counts bounding boxes, not the pixels inside: a triangle within 10 by 10 pixels adds 100.
    // The row range starts out inverted, so the first piece sets both of its ends.
    const auto take = [&](const auto& area) {
        gatheredPixels_ += static_cast<std::int64_t>(area.w) * area.h;
        firstRow_ = std::min(firstRow_, area.y);
        endRow_ = std::max(endRow_, area.y + area.h);
    };
    for (std::size_t shape = 0; shape < shapes; ++shape) {
        const Vertex* const quad = corners + 4 * shape;
        if (!drawnAsTriangles(quad)) {
            Stretch stretch;
            if (!setUp(stretch, quad, texture, surface, clipRect, mode, wholeClip))
                continue;
            take(stretch.area);
            // The index is the number of stretches before this one is added, so the piece has to
            // be recorded first. The triangles below keep the same order.
            pieces_.push_back(
                {.texture = &texture, .index = stretches_.size(), .stretched = true, .adds = adds});
            stretches_.push_back(std::move(stretch));
            continue;
        }
        // Each triangle is a piece of its own, so one may be dropped by `setUp` while the other is
        // drawn.
        for (const std::array<int, 3> corner : {std::array{0, 1, 2}, std::array{0, 2, 3}}) {
            Triangle triangle;
            const std::array<Point, 3> d{fixedPoint(quad[corner[0]]), fixedPoint(quad[corner[1]]),
                                         fixedPoint(quad[corner[2]])};
            // Output points, texture points and colours are listed by the same corner order, as
            // `setUp` matches them by position.
            const std::array<Point, 3> s{texturePoint(quad[corner[0]], texture.width, texture.height),
                                         texturePoint(quad[corner[1]], texture.width, texture.height),
                                         texturePoint(quad[corner[2]], texture.width, texture.height)};
            if (setUp(triangle, d, s, {quad[corner[0]].color, quad[corner[1]].color, quad[corner[2]].color},
                      clip)) {
                take(triangle.area);
                pieces_.push_back(
                    {.texture = &texture, .index = triangles_.size(), .stretched = false, .adds = adds});
                triangles_.push_back(triangle);
            }
        }
    }
    if (!holdsBack_)
        finish();
}

bool SoftwareBlitter::meets(const SDL_Rect& rectangle) const {
    // `endRow_` is the row after the last: with rows 10 to 19 gathered, a rectangle starting at
    // row 20 misses, as does one of 5 rows starting at row 5.
    if (pieces_.empty() || rectangle.w <= 0 || rectangle.h <= 0 || rectangle.y >= endRow_ ||
        rectangle.y + rectangle.h <= firstRow_)
        return false;
    const Area inside{rectangle.x, rectangle.y, rectangle.w, rectangle.h};
    // Tests bounding boxes, so a rectangle in the empty corner of a triangle's box is also said to
    // meet it.
    return std::ranges::any_of(pieces_, [&](const Piece& piece) {
        if (piece.stretched) {
            const SDL_Rect& area = stretches_[piece.index].area;
            return !inside.intersection({area.x, area.y, area.w, area.h}).isEmpty();
        }
        return !inside.intersection(triangles_[piece.index].area).isEmpty();
    });
}

// Leaves one more edge than there are bands in `bandEdges_`; a single band has just the first row
// and the end.
void SoftwareBlitter::cutIntoBands(int bands) {
    bandEdges_.assign({firstRow_});
    if (bands > 1) {
        // Each band takes about as many of the pieces' pixels, counted over their bounds, as the next, so
        // that none of the last bands to be taken holds the others up for long. The rows' costs are summed
        // from where each piece begins and ends.
        rowCosts_.assign(static_cast<std::size_t>(endRow_ - firstRow_) + 1, 0);
        // Adds the width where a piece begins and takes it off in the row after its end, for which
        // `rowCosts_` has one entry more than there are rows. A piece 4 wide in rows 0 and 1 and
        // one 2 wide in rows 1 and 2 leave 4, 2, -4, -2, which the running sum below turns into 4,
        // 6, 2, 0, in all 12.
        const auto count = [&](int top, int width, int height) {
            const auto from = static_cast<std::size_t>(std::max(top, firstRow_) - firstRow_);
            const auto to = static_cast<std::size_t>(std::min(top + height, endRow_) - firstRow_);
            if (width > 0 && from < to) {
                rowCosts_[from] += width;
                rowCosts_[to] -= width;
            }
        };
        for (const Piece& piece : pieces_) {
            if (piece.stretched) {
                const SDL_Rect& area = stretches_[piece.index].area;
                count(area.y, area.w, area.h);
            } else {
                const Area& area = triangles_[piece.index].area;
                count(area.y, area.w, area.h);
            }
        }
        std::int64_t row = 0;
        std::int64_t all = 0;
        for (std::int64_t& cost : rowCosts_) {
            row += cost;
            cost = row;
            all += row;
        }
        std::int64_t reached = 0;
        int band = 1;
        // Cuts after the row in which the sum reaches the next share. For costs 4, 6, 2 and two
        // bands, row 0 reaches 4 of the 6 wanted and row 1 reaches 10, so the edges are 0, 2 and
        // 3. Stopping before the last row keeps the end from being added twice.
        for (int top = firstRow_; top + 1 < endRow_ && band < bands; ++top) {
            reached += rowCosts_[static_cast<std::size_t>(top - firstRow_)];
            if (reached * bands < all * band)
                continue;
            bandEdges_.push_back(top + 1);
            // One costly row may fill several shares at once; skipping them all avoids bands
            // without rows, and leaves fewer bands than asked for.
            while (band < bands && reached * bands >= all * band)
                ++band;
        }
    }
    bandEdges_.push_back(endRow_);
}

void SoftwareBlitter::finish() {
    if (pieces_.empty() || surface_ == nullptr) {
        pieces_.clear();
        return;
    }
    SDL_Surface& surface = *surface_;
    const SDL_PixelFormat& format = *surface.format;
    // For a surface without alpha whose colours fill the lower 24 bits, `noColor` is 0xFF000000.
    const Layout layout{.red = format.Rshift,
                        .green = format.Gshift,
                        .blue = format.Bshift,
                        .alpha = format.Ashift,
                        .hasAlpha = format.Amask != 0,
                        .noColor = format.Amask != 0 ? 0 : ~(format.Rmask | format.Gmask | format.Bmask)};
    const int firstRow = firstRow_;
    const int endRow = endRow_;
    // With 7 threads, 300 rows make 56 bands, but 30 rows only 30, as a band needs at least one
    // row.
    const int bands =
        gatheredPixels_ < PIXELS_WORTH_SHARING || bands_.threads() == 1
            ? 1
            : std::min(endRow - firstRow, static_cast<int>(bands_.threads()) * BANDS_PER_THREAD);
    cutIntoBands(bands);
    // The quick orders keep alpha in the last lane, so it must lie in the top byte or be absent;
    // other layouts are blended channel by channel through their shifts.
    const bool noAlphaOrLast = format.Amask == 0 || format.Ashift == 24;
    const Order bytes =
        format.Rshift == 0 && format.Gshift == 8 && format.Bshift == 16 && noAlphaOrLast   ? Order::Rgba
        : format.Rshift == 16 && format.Gshift == 8 && format.Bshift == 0 && noAlphaOrLast ? Order::Bgra
                                                                                           : Order::Any;
    // Each band takes all the pieces in their order, so each pixel is drawn as if by one thread.
    const auto fillBand = [&]<Order ORDER>(int top, int bottom) {
        // A piece that the band's rows miss is passed over before any of its setting up.
        const auto meetsBand = [&](int y, int h) { return y < bottom && y + h > top; };
        for (const Piece& piece : pieces_) {
            if (piece.stretched) {
                const Stretch& stretch = stretches_[piece.index];
                if (meetsBand(stretch.area.y, stretch.area.h))
                    fill<ORDER>(stretch, *piece.texture, surface, layout, piece.adds, top, bottom);
            } else {
                const Triangle& triangle = triangles_[piece.index];
                if (meetsBand(triangle.area.y, triangle.area.h))
                    fill<ORDER>(triangle, *piece.texture, surface, layout, piece.adds, top, bottom);
            }
        }
    };
    // Band `i` runs from edge `i` to before edge `i + 1`, so no two bands share a row. The byte
    // order is chosen once for each band, which keeps that choice out of the loops over pixels.
    const std::function<void(int)> job = [&](int band) {
        const int top = bandEdges_[static_cast<std::size_t>(band)];
        const int bottom = bandEdges_[static_cast<std::size_t>(band) + 1];
        if (bytes == Order::Rgba)
            fillBand.template operator()<Order::Rgba>(top, bottom);
        else if (bytes == Order::Bgra)
            fillBand.template operator()<Order::Bgra>(top, bottom);
        else
            fillBand.template operator()<Order::Any>(top, bottom);
    };
    // The count comes from the edges, since `cutIntoBands` may have made fewer bands than asked.
    // All of them must be over when this returns, because the job refers to local variables and
    // the pieces are emptied next.
    bands_.run(static_cast<int>(bandEdges_.size()) - 1, job);
    pieces_.clear();
    triangles_.clear();
    stretches_.clear();
    gatheredPixels_ = 0;
    // Inverted again, so that the next piece gathered sets the range afresh. `surface_` and
    // `format_` stay, and drawing on into the same surface forces no early `finish`.
    firstRow_ = std::numeric_limits<int>::max();
    endRow_ = std::numeric_limits<int>::min();
}

} // namespace quillomo
