#pragma once

#include "platform/graphics/RowBands.h"
#include "platform/graphics/SoftwareStretches.h"
#include "platform/graphics/SoftwareTriangles.h"
#include "platform/graphics/TexturePixelCache.h"
#include "platform/graphics/Vertex.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace quillomo {

/// SDL's software backend draws a shape that is not an upright rectangle as two triangles, each over its
/// whole bounding box, pixel by pixel, with divisions of 64 bits for each; on a frame full of turning sparks
/// that is most of its time. These draw such textured shapes with SDL's arithmetic to the bit (its 2.26
/// release), only over the pixels inside them, in bands of rows side by side, which cannot change a pixel:
/// each is blended alone, shape after shape, as SDL does.
class SoftwareBlitter {
public:
    /// Draws in bands on up to this many threads, the calling one among them.
    explicit SoftwareBlitter(unsigned threads = defaultThreads()) : bands_(threads) {}

    [[nodiscard]] static unsigned defaultThreads();

    /// Whether SDL's software backend would draw the shape, four corners in pixels sent as the triangles 0 1
    /// 2 and 0 2 3, as two triangles rather than as a rectangle.
    [[nodiscard]] static bool drawnAsTriangles(const Vertex* corners);
    /// Whether every corner, in pixels, lies near enough to the output for sums of 32 bits to hold it.
    [[nodiscard]] static bool cornersLieNear(const Vertex* corners);
    /// Whether SDL, drawing such a shape with a texture of this size as two triangles, would overflow the int
    /// in which it keeps a corner of the texture times a triangle's doubled area, and so read pixels from
    /// outside the texture.
    [[nodiscard]] static bool overflowsSdlSums(const Vertex* corners, int textureWidth, int textureHeight);
    /// How a shape, sent so with a texture of this size in a blend mode of SDL's, into this output, is drawn.
    enum class Kind {
        /// By SDL.
        Sdl,
        /// Here, as SDL would draw it as two triangles: one blended or added, whose corners lie where SDL's
        /// arithmetic cannot overflow.
        Triangles,
        /// Here, as SDL would copy it upright, into an output whose bytes hold blue, green and red: scaled
        /// linearly, into a picture of its own that it then blits, inside the output or, if it reaches past
        /// its edge, whole; or blitted as it is.
        Upright,
    };
    [[nodiscard]] static Kind kindOf(const Vertex* corners, int mode, int textureWidth, int textureHeight,
                                     const SDL_Surface& output);
    /// Whether the shape is drawn here upright, scaled whole first as SDL does a picture that reaches past
    /// the output's edge.
    [[nodiscard]] static bool scalesWholeItself(const Vertex* corners, int mode, int textureWidth,
                                                int textureHeight, const SDL_Surface& output);

    /// Draws the shapes, four corners each, none of which is of the kind that SDL draws, into the surface,
    /// which must have 32 bits a pixel of 8 a channel, inside its clip, as SDL's software backend would with
    /// a texture of these pixels in this blend mode. While held back, they are drawn at `finish`, after
    /// those sent before them; the texture's pixels must last until then. A picture scaled upright that
    /// `wholeClip` holds is drawn as it is in that clip, cut short by the surface's.
    void draw(SDL_Surface& surface, const TexturePixels& texture, const Vertex* corners, std::size_t shapes,
              int mode, const SDL_Rect* wholeClip = nullptr);
    /// While held back, shapes sent are gathered and drawn together, on all the threads at once.
    void holdBack(bool holds) {
        holdsBack_ = holds;
        if (!holds)
            finish();
    }
    /// Draws the shapes gathered, in their order.
    void finish();
    /// Whether shapes gathered may touch pixels of the rectangle.
    [[nodiscard]] bool meets(const SDL_Rect& rectangle) const;

    /// The pixels of a texture, kept while it is drawn, as `TexturePixelCache::pixelsOf` reads them.
    const TexturePixels* pixelsOf(SDL_Renderer* backend, const std::shared_ptr<SDL_Texture>& texture,
                                  std::uint64_t pastes) {
        // Pixels that shapes gathered read are not let go before those are drawn.
        if (pixels_.replaces(texture, pastes))
            finish();
        return pixels_.pixelsOf(backend, texture, pastes);
    }
    /// Lets go of the pixels of textures not drawn for a while.
    void endFrame() {
        finish();
        pixels_.endFrame();
    }
    void clear() {
        finish();
        pixels_.clear();
    }

private:
    /// A triangle or stretched picture gathered, in the order sent.
    struct Piece {
        const TexturePixels* texture = nullptr;
        std::size_t index = 0;
        bool stretched = false;
        bool adds = false;
    };

    /// Cuts the rows that the gathered pieces meet into about so many bands of about equal work.
    void cutIntoBands(int bands);

    RowBands bands_;
    TexturePixelCache pixels_;
    bool holdsBack_ = false;
    SDL_Surface* surface_ = nullptr;
    const SDL_PixelFormat* format_ = nullptr;
    std::vector<Piece> pieces_;
    std::vector<blitting::Triangle> triangles_;
    std::vector<blitting::Stretch> stretches_;
    std::int64_t gatheredPixels_ = 0;
    /// The rows that the gathered pieces meet, which the bands share.
    int firstRow_ = std::numeric_limits<int>::max();
    int endRow_ = std::numeric_limits<int>::min();
    /// The first row of each band, and the end of the last.
    std::vector<int> bandEdges_;
    /// For each of those rows, the pixels of the pieces' bounds in it.
    std::vector<std::int64_t> rowCosts_;
};

} // namespace quillomo
