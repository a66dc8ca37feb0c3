#pragma once

#include "platform/Geometry.h"
#include "platform/graphics/ChangedAreas.h"

#include <memory>
#include <span>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace quillomo {

class StillBlits;

/// A texture of SDL's, of the output's size, that is copied into the output by blits. OpenGL keeps it in the
/// output's own format from its first copy on, so that its pixels move into the output as they lie.
class BlitPicture {
public:
    BlitPicture(const BlitPicture&) = delete;
    BlitPicture& operator=(const BlitPicture&) = delete;

    /// Whether a copy has laid it out in the output's format yet.
    [[nodiscard]] bool laidOut() const { return laidOut_; }

private:
    friend class StillBlits;
    BlitPicture(unsigned texture, Size size, std::shared_ptr<SDL_Texture> lent)
        : texture_(texture), size_(size), lent_(std::move(lent)) {}

    /// OpenGL's name of the texture.
    unsigned texture_;
    Size size_;
    std::shared_ptr<SDL_Texture> lent_;
    /// Whether it is laid out in the output's format yet, which its copies see to.
    mutable bool laidOut_ = false;
};

/// Through SDL's OpenGL renderer, copies still pictures into the output by framebuffer blits instead of
/// drawing them. A blit that neither scales nor turns the rows over as they lie in memory is a plain copy of
/// bytes to Mesa's rasteriser, where drawing the picture samples every pixel.
class StillBlits {
public:
    /// For a backend of SDL's OpenGL renderer whose context is current and whose driver can blit; none
    /// otherwise.
    [[nodiscard]] static std::shared_ptr<StillBlits> of(const std::shared_ptr<SDL_Renderer>& backend);
    StillBlits(const StillBlits&) = delete;
    StillBlits& operator=(const StillBlits&) = delete;
    ~StillBlits();

    /// The picture of a texture of SDL's, of the output's size, for blits. None if that cannot be had.
    [[nodiscard]] std::shared_ptr<const BlitPicture> lend(const std::shared_ptr<SDL_Texture>& texture,
                                                          Size output);
    /// Copies the areas of a picture to the same areas of the output, after all that SDL was sent; the first
    /// copy lays its texture out again in the output's format, with the same texels. Says whether that went
    /// well; from a failure on, none is copied.
    [[nodiscard]] bool copy(const BlitPicture& picture, std::span<const PixelArea> areas);
    /// Whether nothing has failed yet.
    [[nodiscard]] bool works() const { return !failed_; }

private:
    struct Functions;
    StillBlits(std::shared_ptr<SDL_Renderer> backend, void* context, std::unique_ptr<Functions> gl);

    /// Makes the backend's context current, after all that SDL was sent to it; says whether the output is
    /// drawn into and read, as the blits expect.
    [[nodiscard]] bool begin();
    /// Lays out the picture's texture in the output's format, with the same texels; says whether that went
    /// well.
    [[nodiscard]] bool layOut(const BlitPicture& picture);
    /// Blits areas of a texture to the same areas of the output.
    [[nodiscard]] bool blit(unsigned texture, std::span<const PixelArea> areas);

    std::shared_ptr<SDL_Renderer> backend_;
    SDL_Window* window_;
    void* context_;
    std::unique_ptr<Functions> gl_;
    bool failed_ = false;
};

} // namespace quillomo
