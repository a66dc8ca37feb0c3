#include "platform/graphics/Renderer.h"
#include "platform/graphics/ShapeHash.h"
#include "platform/graphics/StillPicture.h"
#include "platform/graphics/Surface.h"
#include "platform/graphics/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

// How the renderer keeps the part of a scene that stands still as a picture of the output, fills it, and
// copies it in the frames after.

namespace quillomo {
namespace {

/// Copying a still picture costs about as much as drawing it once over the whole of the canvas; what covers
/// less is drawn.
constexpr float LEAST_STILL_COVER = 1;

} // namespace

void Renderer::drawStill(StillPicture& still, std::uint64_t revision, const std::function<void()>& content) {
    const bool first = drawCalls_ == 0 && batchCount_ == 0 && covered_ == 0;
    if (!keepsStillPictures_ || !stillsEnabled_ || gathers_ || recording_ || target_ || drawnReduction_ > 1 ||
        !first) {
        content();
        return;
    }
    // Content that is new in this frame may well change in the next, as a fading picture does; drawing it
    // into the picture and copying that would cost more than drawing it.
    if (revision != std::exchange(still.seen_, revision)) {
        content();
        return;
    }
    if (still.blitted_ && !(stillBlits_ && stillBlits_->works()))
        still.blitted_.reset(); // SDL draws it as before.
    if (still.revision_ == revision && !still.worthCopying_) {
        content();
        return;
    }
    if (!still.holds(revision, backend_.get(), output_) && readsStillsBackNow()) {
        // The output holds the content now, and the next frame copies it; if it cannot be read back, its
        // content is drawn from now on.
        drawNotingStill(still, content);
        still.revision_ = revision;
        if (still.shapesDrawn_ == 1 && stillShapeCopied_) {
            // A picture of the output's size, copied one to one, is its own still picture: reading it back
            // would make a second of it.
            still.texture_ = std::exchange(stillShapeCopied_, nullptr);
            still.blitted_.reset();
            still.borrowed_ = true;
            still.backend_ = backend_.get();
            still.output_ = output_;
            still.worthCopying_ = true;
            if (stillBlits_ && stillBlits_->works())
                still.blitted_ = stillBlits_->lend(still.texture_, output_);
            return;
        }
        still.worthCopying_ =
            still.covered_ >= LEAST_STILL_COVER * clip_.width * clip_.height && readBackInto(still);
        if (!still.worthCopying_)
            still.forget();
        else if (!still.blitted_ && stillBlits_ && stillBlits_->works())
            still.blitted_ = stillBlits_->lend(still.texture_, output_);
        return;
    }
    if (!still.holds(revision, backend_.get(), output_)) {
        drawIntoStill(still, content);
        if (!still.texture_) {
            content();
            return;
        }
        still.revision_ = revision;
        still.worthCopying_ = still.covered_ >= LEAST_STILL_COVER * clip_.width * clip_.height;
    }
    flush();
    const SDL_Rect area = toSdl(clip_);
    if (recordedFrame_.records()) {
        recordedFrame_.addCopy(clip_, still.texture_, still.blitted_);
        // A frame that copies it is told apart from one that draws its shapes only where they differ.
        if (still.shapesKnown_)
            recordedFrame_.noteCopied(still.shapes_, still.textures_);
        else
            recordedFrame_.noteDrawn(
                mixed(mixed(mixed(HASH_START, still.texture_.get()), still.revision_), area), clip_);
    } else {
        settleClear(clip_.holds(Rect(output_)));
        const PixelArea copied = pixelsOf(clip_);
        // A frame drawn whole blits it only once a frame drawn in areas has laid it out for blits, and not
        // where frames hand on early (see `RecordedFrame::handsOnEarly`).
        if (!still.blitted_ || !still.blitted_->laidOut() || recordedFrame_.handsOnEarly() ||
            !copyStillByBlits(*still.blitted_, std::span(&copied, 1))) {
            SDL_SetTextureBlendMode(still.texture_.get(), SDL_BLENDMODE_NONE);
            SDL_RenderCopy(backend_.get(), still.texture_.get(), &area, &area);
        }
    }
    ++drawCalls_;
    covered_ += still.covered_;
    if (!still.worthCopying_)
        still.forget(); // Its content is drawn from now on.
}

bool Renderer::copyStillByBlits(const BlitPicture& picture, std::span<const PixelArea> areas) {
    if (!stillBlits_ || !stillBlits_->copy(picture, areas))
        return false;
    ++stillsBlitted_;
    return true;
}

void Renderer::drawNotingStill(StillPicture& still, const std::function<void()>& content) {
    const float coveredBefore = covered_;
    const std::uint64_t shapesBefore = shapesCounted_;
    stillShapeCopied_.reset();
    still.shapes_.clear();
    still.textures_.clear();
    still.shapesKnown_ = recordedFrame_.records();
    drawnStill_ = &still;
    try {
        content();
        flush();
    } catch (...) {
        drawnStill_ = nullptr;
        still.forget();
        throw;
    }
    drawnStill_ = nullptr;
    still.shapesKnown_ = still.shapesKnown_ && recordedFrame_.records();
    still.covered_ = covered_ - coveredBefore;
    still.shapesDrawn_ = shapesCounted_ - shapesBefore;
}

bool Renderer::readBackInto(StillPicture& still) {
    drawRecordedNow(); // The content is read as drawn over the black of a frame's start.
    settleClear(false);
    if (!still.readBack(backend_, output_, pixelsOf(clip_)))
        return false;
    ++stillsReadBack_;
    return true;
}

void Renderer::drawIntoStill(StillPicture& still, const std::function<void()>& content) {
    if (!still.makeTexture(backend_, output_, SDL_TEXTUREACCESS_TARGET))
        return;
    setTarget(still.texture_.get());
    SDL_SetRenderDrawColor(backend_.get(), 0, 0, 0, 255);
    SDL_RenderClear(backend_.get());
    const float coveredBefore = covered_;
    try {
        drawNotingStill(still, content);
    } catch (...) {
        setTarget(nullptr);
        throw;
    }
    setTarget(nullptr);
    covered_ = coveredBefore;
}

bool Renderer::copiesOneToOne(const Texture* texture, SDL_Texture* uploaded, const Quad& pixels,
                              Blend blend) const {
    int width = 0;
    int height = 0;
    if (!coversOutputOpaquely(texture, pixels, blend) || texture->pastes() > 0 ||
        SDL_QueryTexture(uploaded, nullptr, nullptr, &width, &height) != 0 || Size(width, height) != output_)
        return false;
    constexpr float CLOSE = 0.001F;
    const Size size = texture->size();
    return std::ranges::all_of(pixels, [&](const Vertex& corner) {
        return corner.color == WHITE &&
               std::abs(corner.position.x - corner.source.x / size.width * output_.width) < CLOSE &&
               std::abs(corner.position.y - corner.source.y / size.height * output_.height) < CLOSE;
    });
}

} // namespace quillomo
