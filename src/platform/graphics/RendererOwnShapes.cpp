/*
 * Draws textured quads straight into the window's pixels where SDL's software renderer draws to a
 * window, and refuses them elsewhere. `surfaceForOwnShapes` has to give a surface first, since it
 * also makes the blitter that `drawOwnShapes` uses. While a `GatheredOwnShapes` lives, the blitter
 * is told to hold shapes back, and their textures are kept until `finishOwnShapes` or the end of
 * that guard.
 */
#include "platform/graphics/Renderer.h"
#include "platform/graphics/SoftwareBlitter.h"
#include "platform/graphics/Surface.h"
#include "platform/graphics/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string_view>

// How the renderer hands shapes that SDL's software backend draws slowly to a blitter of its own, and gathers
// them while a recorded frame is drawn.

namespace quillomo {

SDL_Surface* Renderer::surfaceForOwnShapes() {
    if (!backend_ || target_)
        return nullptr;
    // The backend is asked what it is only when it changes. An expired weak pointer locks to null,
    // so a new backend at the address of an old one is noticed too.
    if (ownShapesBackend_.lock() != backend_) {
        ownShapesBackend_ = backend_;
        SDL_RendererInfo info{};
        drawsOwnShapes_ = SDL_GetRendererInfo(backend_.get(), &info) == 0 &&
                          std::string_view(info.name) == "software" &&
                          SDL_RenderGetWindow(backend_.get()) != nullptr;
        ownShapes_.reset();
    }
    if (!drawsOwnShapes_ || SDL_GetRenderTarget(backend_.get()) != nullptr)
        return nullptr;
    float scaleX = 0;
    float scaleY = 0;
    SDL_RenderGetScale(backend_.get(), &scaleX, &scaleY);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(backend_.get(), &viewport);
    // The corners go to the blitter as pixels of the surface, which a scale or a shifted viewport
    // would make untrue.
    if (scaleX != 1 || scaleY != 1 || viewport.x != 0 || viewport.y != 0)
        return nullptr;
    SDL_Surface* const surface = SDL_GetWindowSurface(SDL_RenderGetWindow(backend_.get()));
    if (surface == nullptr || SDL_MUSTLOCK(surface))
        return nullptr;
    const SDL_PixelFormat& format = *surface->format;
    // A loss of 0 means that a channel keeps all 8 bits. RGB565, with 2 bytes and a red loss of 3,
    // is refused; a format with no alpha mask passes.
    if (format.BytesPerPixel != 4 || format.format == SDL_PIXELFORMAT_ARGB2101010 || format.Rloss != 0 ||
        format.Gloss != 0 || format.Bloss != 0 || (format.Amask != 0 && format.Aloss != 0))
        return nullptr;
    if (!ownShapes_) {
        ownShapes_ = std::make_unique<SoftwareBlitter>();
        // A blitter made in the midst of gathering missed the guard's constructor, so it takes
        // over the state here.
        ownShapes_->holdBack(gathersOwnShapes_);
    }
    return surface;
}

bool Renderer::drawOwnShapes(SDL_Surface& surface, const std::shared_ptr<SDL_Texture>& texture,
                             std::uint64_t pastes, const Vertex* corners, std::size_t shapes, int mode,
                             const SDL_Rect* wholeClip) {
    const TexturePixels* const pixels = ownShapes_->pixelsOf(backend_.get(), texture, pastes);
    // Nothing has been drawn or flushed yet, so the caller is free to draw the shapes another way.
    if (pixels == nullptr)
        return false;
    // What SDL was sent before is drawn first, and into the clip that it would draw these in.
    SDL_RenderFlush(backend_.get());
    SDL_Rect viewport{};
    SDL_RenderGetViewport(backend_.get(), &viewport);
    SDL_Rect clip = viewport;
    if (SDL_RenderIsClipEnabled(backend_.get())) {
        SDL_Rect set{};
        SDL_RenderGetClipRect(backend_.get(), &set);
        // SDL's clip is relative to the viewport; the two compare directly because the viewport
        // starts at 0, 0 here.
        SDL_IntersectRect(&viewport, &set, &clip);
    }
    SDL_SetClipRect(&surface, &clip);
    ownShapes_->draw(surface, *pixels, corners, shapes, mode, wholeClip);
    if (gathersOwnShapes_)
        ownShapesTextures_.push_back(texture);
    return true;
}

// Bounds the four corners of each shape; at least one shape is needed, as the first corner is read
// unasked. Corners from x 10.2 to 19.5 give x = 10 - 1 = 9 and w = 20 + 1 - 9 = 12.
SDL_Rect Renderer::touchedByBackend(const Vertex* corners, std::size_t shapes) const {
    float left = corners[0].position.x;
    float top = corners[0].position.y;
    float right = left;
    float bottom = top;
    for (std::size_t corner = 1; corner < 4 * shapes; ++corner) {
        left = std::min(left, corners[corner].position.x);
        top = std::min(top, corners[corner].position.y);
        right = std::max(right, corners[corner].position.x);
        bottom = std::max(bottom, corners[corner].position.y);
    }
    // A pixel of room on each side, and all of the output if the corners lie where SDL's sums overflow.
    constexpr float FARTHEST = 1 << 20;
    SDL_Rect touched = toSdl(Rect(output_));
    float scaleX = 0;
    float scaleY = 0;
    SDL_RenderGetScale(backend_.get(), &scaleX, &scaleY);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(backend_.get(), &viewport);
    if (scaleX == 1 && scaleY == 1 && viewport.x == 0 && viewport.y == 0 && left > -FARTHEST &&
        top > -FARTHEST && right < FARTHEST && bottom < FARTHEST) {
        touched.x = static_cast<int>(std::floor(left)) - 1;
        touched.y = static_cast<int>(std::floor(top)) - 1;
        touched.w = static_cast<int>(std::ceil(right)) + 1 - touched.x;
        touched.h = static_cast<int>(std::ceil(bottom)) + 1 - touched.y;
    }
    if (SDL_RenderIsClipEnabled(backend_.get())) {
        SDL_Rect clip{};
        SDL_RenderGetClipRect(backend_.get(), &clip);
        SDL_Rect inside{};
        SDL_IntersectRect(&touched, &clip, &inside);
        touched = inside;
    }
    return touched;
}

// The textures are let go only after the blitter has finished with them.
void Renderer::finishOwnShapes() {
    if (ownShapes_)
        ownShapes_->finish();
    ownShapesTextures_.clear();
}

Renderer::GatheredOwnShapes::GatheredOwnShapes(Renderer& renderer) : renderer_(renderer) {
    renderer_.gathersOwnShapes_ = true;
    if (renderer_.ownShapes_)
        renderer_.ownShapes_->holdBack(true);
    // Gathered shapes are finished early only if they meet the area about to be copied; others go
    // on waiting.
    renderer_.recordedFrame_.setBeforeCopy([&renderer](const PixelArea& area) {
        if (renderer.ownShapes_ && renderer.ownShapes_->meets({area.x, area.y, area.w, area.h}))
            renderer.finishOwnShapes();
    });
}

// Guards do not nest: the first to end stops the gathering for both. The callback goes too, as it
// refers to the renderer.
Renderer::GatheredOwnShapes::~GatheredOwnShapes() {
    renderer_.recordedFrame_.setBeforeCopy(nullptr);
    renderer_.gathersOwnShapes_ = false;
    if (renderer_.ownShapes_)
        renderer_.ownShapes_->holdBack(false);
    renderer_.ownShapesTextures_.clear();
}

} // namespace quillomo
