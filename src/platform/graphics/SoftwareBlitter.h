#pragma once

#include "platform/graphics/Vertex.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace quillomo {

/// The pixels of a texture, red, green, blue and alpha a byte each, row by row: those that SDL holds, or a
/// copy of them.
struct TexturePixels {
    int width = 0;
    int height = 0;
    /// How many pixels one row is from the next.
    int stride = 0;
    const std::uint32_t* data = nullptr;
    std::vector<std::uint32_t> copy;
};

/// SDL's software backend draws a shape that is not an upright rectangle as two triangles, each over its
/// whole bounding box, pixel by pixel, with divisions of 64 bits for each; on a frame full of turning sparks
/// that is most of its time. These draw such textured shapes with SDL's arithmetic to the bit (its 2.26
/// release), only over the pixels inside them, in bands of rows side by side, which cannot change a pixel:
/// each is blended alone, shape after shape, as SDL does.
class SoftwareBlitter {
public:
    /// Draws in bands on up to this many threads, the calling one among them.
    explicit SoftwareBlitter(unsigned threads = defaultThreads());
    ~SoftwareBlitter();
    SoftwareBlitter(const SoftwareBlitter&) = delete;
    SoftwareBlitter& operator=(const SoftwareBlitter&) = delete;

    [[nodiscard]] static unsigned defaultThreads();

    /// Whether SDL's software backend would draw the shape, four corners in pixels sent as the triangles 0 1
    /// 2 and 0 2 3, as two triangles rather than as a rectangle.
    [[nodiscard]] static bool drawnAsTriangles(const Vertex* corners);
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

    /// Draws the shapes, four corners each, none of which is of the kind that SDL draws, into the surface,
    /// which must have 32 bits a pixel of 8 a channel, inside its clip, as SDL's software backend would with
    /// a texture of these pixels in this blend mode.
    void draw(SDL_Surface& surface, const TexturePixels& texture, const Vertex* corners, std::size_t shapes,
              int mode);

    /// Copies a texture's pixels once through the backend, which draws into the output again afterwards,
    /// and keeps them while it is drawn, telling apart the states of one that is pasted into; null if they
    /// cannot be read, or would take more memory than is kept for them.
    const TexturePixels* pixelsOf(SDL_Renderer* backend, const std::shared_ptr<SDL_Texture>& texture,
                                  std::uint64_t pastes);
    /// Lets go of the pixels of textures not drawn for a while.
    void endFrame();
    void clear() {
        textures_.clear();
        keptBytes_ = 0;
    }

private:
    struct Kept {
        std::weak_ptr<SDL_Texture> texture;
        std::uint64_t pastes = 0;
        TexturePixels pixels;
        int framesUnused = 0;
    };

    /// Runs the job on bands of rows, numbered from 0, on the threads side by side.
    void inBands(int bands, const std::function<void(int band)>& job);
    void work();

    std::unordered_map<const SDL_Texture*, Kept> textures_;
    std::size_t keptBytes_ = 0;

    std::vector<std::jthread> workers_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void(int)>* job_ = nullptr;
    int bands_ = 0;
    int nextBand_ = 0;
    int unfinished_ = 0;
    std::uint64_t generation_ = 0;
    bool stopping_ = false;
};

} // namespace quillomo
