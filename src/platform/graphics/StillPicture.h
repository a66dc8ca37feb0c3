#pragma once

#include "platform/Geometry.h"
#include "platform/graphics/ChangedAreas.h"
#include "platform/graphics/StillBlits.h"

#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace quillomo {

/// What a part of the scene that stands still looked like when it was last drawn: a picture of the whole
/// output, kept so that a frame copies it instead of drawing that part again.
class StillPicture {
public:
    /// Whether it holds the drawing of this revision, at this size of output, for this backend.
    [[nodiscard]] bool holds(std::uint64_t revision, const SDL_Renderer* backend, Size output) const {
        return texture_ && revision_ == revision && backend_ == backend && output_ == output;
    }

private:
    friend class Renderer;

    /// Gives it a texture of the output's size and its window's format, with this access of SDL's, unless it
    /// has one; says whether it has.
    [[nodiscard]] bool makeTexture(const std::shared_ptr<SDL_Renderer>& backend, Size output, int access);
    /// Fills it with the pixels of this area of the output, and says whether that went well.
    [[nodiscard]] bool readBack(const std::shared_ptr<SDL_Renderer>& backend, Size output,
                                const PixelArea& area);
    /// Lets go of what it holds.
    void forget();

    std::shared_ptr<SDL_Texture> texture_;
    /// Through OpenGL, the same picture for blits, once it holds a drawing worth copying.
    std::shared_ptr<const BlitPicture> blitted_;
    /// Whether the texture is that of the one picture that it holds, which it copies as it stands.
    bool borrowed_ = false;
    const SDL_Renderer* backend_ = nullptr;
    Size output_;
    /// That of the drawing that it holds.
    std::uint64_t revision_ = 0;
    /// That of the content in the last frame.
    std::uint64_t seen_ = 0;
    /// What its shapes covered, in pixels: a frame that copies it counts them as drawn, so that it goes on
    /// deciding as before how to draw what lies over it.
    float covered_ = 0;
    /// How many shapes its content drew.
    std::uint64_t shapesDrawn_ = 0;
    /// Whether it covers enough to be worth copying instead of drawing what it holds.
    bool worthCopying_ = false;
    /// The shapes drawn into it, if they are known, which a copy draws exactly as they would be drawn; and
    /// their textures, kept so that no other one passes for one of them.
    std::vector<DrawnShape> shapes_;
    std::vector<std::shared_ptr<SDL_Texture>> textures_;
    bool shapesKnown_ = false;
};

} // namespace quillomo
