#include "platform/graphics/Renderer.h"
#include "platform/graphics/Stencil.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

// How the renderer draws content through what stands between it and the output: a clip, a stencil, or a
// layer of lower resolution for soft pictures in busy frames.

namespace quillomo {

void Renderer::clipToRect(const Rect& rect, const std::function<void()>& content) {
    clipToPixels(wholePixelsBetween(toPixels({rect.x, rect.y}), toPixels({rect.maxX(), rect.maxY()})),
                 content);
}

// The content is drawn in full, and then the pixels that it should have left alone are put back.
void Renderer::clipToStencil(const std::function<void()>& stencil, float alphaThreshold, bool inverted,
                             const std::function<void()>& content) {
    if (!backend_) {
        content(); // Its pictures are gathered; those of the stencil are read when it is marked.
        return;
    }
    Stencil shapes;
    Stencil* const outer = std::exchange(recording_, &shapes);
    stencil();
    recording_ = outer;

    const Rect bounds = shapes.bounds();
    const Rect area =
        wholePixelsBetween({bounds.x, bounds.y}, {bounds.maxX(), bounds.maxY()}).intersection(clip_);
    if (area.size().isEmpty()) {
        if (inverted)
            content();
        return;
    }

    if (!target_)
        drawRecordedIn(area); // What lies below is read back.
    Image kept = readPixels(area);
    if (inverted) {
        std::for_each_n(kept.data(), kept.width() * kept.height(), [](Color& pixel) { pixel.a = 0; });
        content();
    } else {
        clipToPixels(area, content);
    }
    shapes.mark(kept, area, alphaThreshold, inverted ? 255 : 0);
    // A texture of its own in each frame, so that a recorded frame takes its pixels as changed in each.
    drawPixels(std::move(kept), area);
}

void Renderer::drawReduced(int reduction, const std::function<void()>& content) {
    const bool reduces = reduction > 1 && backend_ && premultiplies_ && !recording_ && !target_ &&
                         !drawnStill_ && drawnReduction_ == 1;
    SDL_Texture* const layer = reduces ? reducedLayer_.begin(backend_.get(), output_, reduction) : nullptr;
    if (layer == nullptr) {
        content();
        return;
    }
    drawRecordedNow(); // The layer is laid straight over the output.
    flush();
    if (SDL_SetRenderTarget(backend_.get(), layer) == 0)
        drawIntoReducedLayer(reduction, content);
    else
        content();
}

void Renderer::drawIntoReducedLayer(int reduction, const std::function<void()>& content) {
    const Vec2 origin = origin_;
    const float pixelsPerPoint = pixelsPerPoint_;
    const Rect clip = clip_;
    const auto scale = static_cast<float>(reduction);
    origin_ = origin / scale;
    pixelsPerPoint_ = pixelsPerPoint / scale;
    drawnReduction_ = reduction;
    SDL_SetRenderDrawColor(backend_.get(), 0, 0, 0, 0);
    SDL_RenderClear(backend_.get());
    // Every pixel that the output's clip touches in part is open; laying the layer over clips it exactly.
    setClip(Rect(clip.x / scale, clip.y / scale, clip.width / scale, clip.height / scale).roundedOut());

    // Whatever the content does, throwing included, the output is drawn on again as before.
    const auto backToOutput = [&] {
        flush();
        drawnReduction_ = 1;
        origin_ = origin;
        pixelsPerPoint_ = pixelsPerPoint;
        SDL_SetRenderTarget(backend_.get(), target_);
        setClip(clip);
    };
    try {
        content();
    } catch (...) {
        backToOutput();
        throw;
    }
    backToOutput();
    settleClear(false);
    drawCalls_ += reducedLayer_.layOver(backend_.get(), reduction);
}

void Renderer::mayStartNextStrip() {
    if (drawnReduction_ == 1 || recording_)
        return;
    if (const std::optional<float> offset = reducedLayer_.nextStrip()) {
        origin_.x += *offset;
        setClip({clip_.x + *offset, clip_.y, clip_.width, clip_.height}); // Sends what the last strip holds.
    }
}

} // namespace quillomo
