#include "platform/graphics/Renderer.h"

#include "platform/graphics/Blending.h"
#include "platform/graphics/OpaqueCover.h"
#include "platform/graphics/ShapeHash.h"
#include "platform/graphics/SoftwareShapes.h"
#include "platform/graphics/Stencil.h"
#include "platform/graphics/StillPicture.h"
#include "platform/graphics/Surface.h"
#include "platform/graphics/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace quillomo {
namespace {

/// Soft pictures are drawn smaller in each direction once a frame's shapes cover the output many times over,
/// and until one covers it a time less than that. A quarter of the size would save more, but the debris of
/// blasts would turn to blocks.
struct SoftReduction {
    int reduction;
    float busyCover;
};
constexpr std::array SOFT_REDUCTIONS{SoftReduction{1, 0}, SoftReduction{2, 6}, SoftReduction{3, 10}};
constexpr float CALMER_COVER = 1;
/// How many times over the first shapes of a frame cover the output before they are handed on: a little more
/// than once, as the backdrop and the field's well below everything do on a screen of play. That pays only
/// after a frame that covered it many times over; a calm one would be slowed down by the extra flush.
constexpr float HANDED_ON_COVER = 1.25F;
constexpr float BUSY_ENOUGH_TO_HAND_ON = 4;
/// How many batches back a shape may join one of its kind.
constexpr std::size_t BATCHES_LOOKED_BACK = 8;

/// Software backends blend only in the usual ways.
bool blendsPremultiplied(SDL_Renderer* backend) {
    const std::shared_ptr<SDL_Texture> probe(
        SDL_CreateTexture(backend, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1),
        SDL_DestroyTexture);
    const bool blends = probe && SDL_SetTextureBlendMode(probe.get(), premultipliedBlend()) == 0 &&
                        SDL_SetRenderDrawBlendMode(backend, premultipliedBlend()) == 0;
    SDL_SetRenderDrawBlendMode(backend, SDL_BLENDMODE_BLEND);
    return blends;
}

/// OpenGL's flush, if the backend draws through it.
void (*flushOf(SDL_Renderer* backend))() {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(backend, &info) != 0 || std::string_view(info.name).substr(0, 6) != "opengl")
        return nullptr;
    return reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
}

Renderer::Quad quadOver(const Rect& target, const Transform& transform, Color color, const Rect& source) {
    return {{{transform.apply(Vec2{target.x, target.maxY()}), color, {source.x, source.y}},
             {transform.apply(Vec2{target.maxX(), target.maxY()}), color, {source.maxX(), source.y}},
             {transform.apply(Vec2{target.maxX(), target.y}), color, {source.maxX(), source.maxY()}},
             {transform.apply(Vec2{target.x, target.y}), color, {source.x, source.maxY()}}}};
}

} // namespace

Renderer::Renderer(Size output, bool premultiplies) : output_(output), premultiplies_(premultiplies) {}

void Renderer::setBackend(std::shared_ptr<SDL_Renderer> backend) {
    backend_ = std::move(backend);
    premultiplies_ = backend_ && blendsPremultiplied(backend_.get());
    flushBackend_ = backend_ ? flushOf(backend_.get()) : nullptr;
    // Where shapes are cut to the areas drawn again, the rasteriser may fill the first of them while the
    // rest are cut and sent.
    recordedFrame_.setHandOn(flushBackend_ ? std::function<void()>([this] {
        SDL_RenderFlush(backend_.get());
        flushBackend_();
        ++handsOnPartWay_;
    })
                                           : nullptr);
    SDL_RendererInfo info{};
    keepsStillPictures_ = backend_ && SDL_GetRendererInfo(backend_.get(), &info) == 0;
    readsStillsBack_ = keepsStillPictures_ && std::string_view(info.name).starts_with("opengl");
    softwareBackend_ = keepsStillPictures_ && std::string_view(info.name) == "software";
    keepsOutput_ = softwareBackend_;
    recordedFrame_.setCutsShapes(keepsStillPictures_ && std::string_view(info.name).starts_with("opengl"));
    stillBlits_ = StillBlits::of(backend_);
    recordedFrame_.setCopyStill([this](const BlitPicture& picture, std::span<const PixelArea> areas) {
        return copyStillByBlits(picture, areas);
    });
    scaledAhead_.clear();
    recordedFrame_.forget();
}

void Renderer::setOutputKept(bool kept) {
    keepsOutput_ = softwareBackend_ || (backend_ && kept);
    recordedFrame_.forget();
}

void Renderer::beginFrame(Size canvas, bool gathersUndecoded) {
    if (backend_) {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(backend_.get(), &width, &height);
        if (output_ != Size(width, height))
            recordedFrame_.forget();
        output_ = {width, height};
    }
    pixelsPerPoint_ = std::min(output_.width / canvas.width, output_.height / canvas.height);
    origin_ = {std::round((output_.width - canvas.width * pixelsPerPoint_) / 2),
               std::round((output_.height + canvas.height * pixelsPerPoint_) / 2)};
    drawCalls_ = 0;
    covered_ = 0;
    handedOn_ = !handsOnEarly_;
    recording_ = nullptr; // An exception may have cut the last frame short inside a stencil.
    target_ = nullptr;
    drawnStill_ = nullptr;
    gathers_ = gathersUndecoded;
    gathering_.clear();
    dropBatches(); // What a frame that was cut short left unsent.
    // Areas cost a draw call each where shapes are not cut to them.
    recordedFrame_.begin(backend_ && keepsOutput_ && !gathers_,
                         softwareBackend_ || recordedFrame_.cutsShapes() ? FINE_AREAS : AreaGrain{});

    if (backend_) {
        SDL_RenderSetClipRect(backend_.get(), nullptr);
        SDL_SetRenderDrawColor(backend_.get(), 0, 0, 0, 255);
    }
    // Cleared before the first drawing, unless that covers the whole output opaquely.
    clearPending_ = backend_ && !recordedFrame_.records();
    firstShapeCovers_.reset();
    // A column that the canvas covers only in part would be missed by a layer over the whole of it.
    constexpr float SLACK = 0.01F;
    const Vec2 farCorner = toPixels(canvas.at(1, 1));
    setClip(wholePixelsBetween(origin_, {std::floor(farCorner.x + SLACK), farCorner.y}));
}

void Renderer::endFrame() {
    flush();
    settleClear(false);
    {
        const GatheredOwnShapes gathered(*this);
        recordedFrame_.end(backend_.get(), output_, shapesDrawer());
    }
    if (ownShapes_)
        ownShapes_->endFrame();
    scaledAhead_.endFrame();
    const float cover = covered_ / (output_.width * output_.height);
    int reduction = 1;
    for (const SoftReduction& level : SOFT_REDUCTIONS) {
        const bool held = level.reduction <= softReduction_;
        if (cover >= level.busyCover - (held ? CALMER_COVER : 0))
            reduction = level.reduction;
    }
    softReduction_ = reduction;
    handsOnEarly_ = cover >= BUSY_ENOUGH_TO_HAND_ON;
}

void Renderer::decodeGathered() {
    // Each is uploaded as soon as it is in, while the others are still being decoded.
    gathering_.awaitAll(
        [this](Texture& texture) { static_cast<void>(texture.uploadedTo(backend_, premultiplies_)); });
}

void Renderer::uploadAhead(Texture& texture) {
    if (backend_)
        texture.uploadAhead(backend_, premultiplies_);
}

Image Renderer::readFrame() {
    return readPixels(Rect(output_));
}

void Renderer::drawFrame(const SpriteFrame& frame, const Rect& target, const Transform& transform,
                         Color color, Blend blend) {
    if (frame && color.a > 0)
        drawQuad(frame.texture.get(), quadOver(target, transform, color, frame.region), blend);
}

void Renderer::fillRect(const Rect& rect, const Transform& transform, Color color) {
    drawInPixels(nullptr, inWholePixels(toPixels(quadOver(rect, transform, color, {}))), Blend::Normal);
}

void Renderer::drawPiece(const SpriteFrame& frame, const Rect& target, const Transform& transform,
                         Color color, Blend blend) {
    if (!frame || color.a == 0)
        return;
    drawInPixels(frame.texture.get(),
                 inWholePixels(toPixels(quadOver(target, transform, color, frame.region))), blend);
}

Renderer::Quad Renderer::inWholePixels(const Quad& pixels) const {
    return softwareBackend_ ? quillomo::inWholePixels(pixels) : pixels;
}

void Renderer::drawQuad(Texture* texture, const Quad& quad, Blend blend) {
    drawInPixels(texture, toPixels(quad), blend);
}

void Renderer::drawInPixels(Texture* texture, const Quad& pixels, Blend blend) {
    if (recording_)
        recording_->add(texture, pixels);
    else if (!boundsOf(pixels).intersection(clip_).size().isEmpty())
        batch(texture, pixels, blend);
}

void Renderer::setTarget(SDL_Texture* target) {
    flush();
    target_ = target;
    SDL_SetRenderTarget(backend_.get(), target);
    setClip(clip_);
}

Rect Renderer::wholePixelsBetween(Vec2 one, Vec2 two) {
    return Rect::around({{std::round(one.x), std::round(one.y)}, {std::round(two.x), std::round(two.y)}});
}

Vec2 Renderer::snapToPixel(Vec2 world) const {
    return Vec2{std::round(world.x * pixelsPerPoint_), std::round(world.y * pixelsPerPoint_)} /
           pixelsPerPoint_;
}

Vec2 Renderer::toPixels(Vec2 world) const {
    return {origin_.x + world.x * pixelsPerPoint_, origin_.y - world.y * pixelsPerPoint_};
}

Renderer::Quad Renderer::toPixels(const Quad& world) const {
    Quad pixels = world;
    for (Vertex& vertex : pixels)
        vertex.position = toPixels(vertex.position);
    return pixels;
}

Image Renderer::readPixels(const Rect& area) {
    flush();
    settleClear(false);
    const SDL_Rect rect = toSdl(area);
    Image image(rect.w, rect.h);
    SDL_RenderReadPixels(backend_.get(), &rect, SDL_PIXELFORMAT_RGBA32, image.data(), image.pitch());
    std::for_each_n(image.data(), rect.w * rect.h, [](Color& pixel) { pixel.a = 255; });
    return image;
}

void Renderer::drawPixels(Image image, const Rect& area) {
    Texture texture(std::move(image));
    const Transform upsideDown({area.x, area.maxY()}, {1, -1});
    batch(&texture, quadOver(Rect(area.size()), upsideDown, WHITE, Rect(area.size())), Blend::Normal);
}

void Renderer::batch(Texture* texture, Quad pixels, Blend blend) {
    if (gathers_) {
        if (texture && texture->needsDecoding())
            gathering_.add(*texture, premultiplies_);
        return;
    }
    if (!backend_)
        return;
    static const std::shared_ptr<SDL_Texture> NO_TEXTURE;
    const std::shared_ptr<SDL_Texture>& uploaded =
        texture ? texture->uploadedTo(backend_, premultiplies_) : NO_TEXTURE;
    if (texture && !uploaded)
        return;
    if (drawnStill_)
        stillShapeCopied_ = copiesOneToOne(texture, uploaded.get(), pixels, blend) ? uploaded : nullptr;
    if (premultiplies_) {
        for (Vertex& vertex : pixels) {
            vertex.color = vertex.color.premultiplied();
            if (blend == Blend::Additive)
                vertex.color.a = 0;
        }
        blend = Blend::Normal;
    }
    if (clearPending_ && !firstShapeCovers_ && !target_ && drawnReduction_ == 1)
        firstShapeCovers_ = coversOutputOpaquely(texture, pixels, blend);
    mayHandOn();
    count(pixels);
    const bool records = recordedFrame_.records() && (!target_ || drawnStill_);
    // Only what is blended normally may hide what lies under it; premultiplied, an added shape has alpha 0.
    const PixelArea cover =
        records && blend == Blend::Normal ? opaqueCoverOf(pixels, texture, clip_) : PixelArea{};
    // Some backends widen a shape to whole pixels.
    Batch& into = batchFor(uploaded, blend, boundsOf(pixels).roundedOut());
    into.pastes = texture ? texture->pastes() : 0;
    const int first = static_cast<int>(into.vertices.size());
    for (const int corner : {0, 1, 2, 0, 2, 3})
        into.indices.push_back(first + corner);
    const Size size = texture ? texture->size() : Size(1, 1);
    for (Vertex& vertex : pixels) {
        vertex.source = {std::clamp(vertex.source.x / size.width, 0.F, 1.F),
                         std::clamp(vertex.source.y / size.height, 0.F, 1.F)};
        into.vertices.push_back(vertex);
    }
    if (records) {
        into.covers.push_back(cover);
        const std::uint64_t signature =
            mixed(mixed(mixed(mixed(HASH_START, uploaded.get()), blend), toSdl(clip_)), into.pastes);
        // Through OpenGL, shapes are rasterised from their exact corners.
        into.signatures.push_back(softwareBackend_ ? mixedDrawnPixels(signature, pixels, uploaded.get())
                                                   : mixed(mixed(signature, 0), pixels));
    }
}

Renderer::Batch& Renderer::batchFor(const std::shared_ptr<SDL_Texture>& texture, Blend blend,
                                    const Rect& bounds) {
    for (std::size_t looked = 0; looked < std::min(batchCount_, BATCHES_LOOKED_BACK); ++looked) {
        Batch& earlier = batches_[batchCount_ - 1 - looked];
        if (earlier.texture == texture && earlier.blend == blend) {
            earlier.bounds = earlier.bounds.united(bounds);
            return earlier;
        }
        if (!earlier.bounds.intersection(bounds).size().isEmpty())
            break;
    }
    if (batchCount_ == batches_.size())
        batches_.emplace_back();
    Batch& added = batches_[batchCount_++];
    added.texture = texture;
    added.blend = blend;
    added.bounds = bounds;
    added.vertices.clear();
    added.indices.clear();
    added.signatures.clear();
    added.covers.clear();
    return added;
}

void Renderer::count(const Quad& pixels) {
    const Rect bounds = boundsOf(pixels);
    const Rect shown = bounds.intersection(clip_);
    // The share of the bounds that is shown stands for the share of the shape.
    const float boundsArea = bounds.width * bounds.height;
    const float area = boundsArea > 0 ? areaOf(pixels) * shown.width * shown.height / boundsArea : 0;
    if (drawnReduction_ > 1)
        reducedLayer_.add(shown, area);
    const auto reduction = static_cast<float>(drawnReduction_);
    covered_ += area * reduction * reduction;
    ++shapesCounted_;
}

void Renderer::clipToPixels(const Rect& area, const std::function<void()>& content) {
    const Rect outer = clip_;
    const Rect inner = outer.intersection(area);
    if (inner.size().isEmpty())
        return;
    setClip(inner);
    content();
    setClip(outer);
}

void Renderer::setClip(const Rect& area) {
    flush();
    clip_ = area;
    const SDL_Rect rect = toSdl(area);
    // A recorded frame sets its clips as it is drawn.
    if (backend_ && (!recordedFrame_.records() || target_))
        SDL_RenderSetClipRect(backend_.get(), &rect);
}

void Renderer::flush() {
    for (std::size_t sent = 0; sent < batchCount_; ++sent)
        send(batches_[sent]);
    dropBatches();
}

void Renderer::dropBatches() {
    // A texture that was made for one frame is not kept alive.
    for (std::size_t dropped = 0; dropped < batchCount_; ++dropped)
        batches_[dropped].texture.reset();
    batchCount_ = 0;
}

void Renderer::send(const Batch& batch) {
    settleClear(firstShapeCovers_.value_or(false));
    const SDL_BlendMode mode = premultiplies_                   ? premultipliedBlend()
                               : batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD
                                                                : SDL_BLENDMODE_BLEND;
    // A still picture is drawn into as its target, or filled from the output, which it is drawn into first.
    if (drawnStill_ && drawnStill_->shapesKnown_ &&
        (target_ ? target_ == drawnStill_->texture_.get() : readsStillsBackNow())) {
        for (std::size_t shape = 0; shape < batch.signatures.size(); ++shape) {
            const auto corners = batch.vertices.begin() + static_cast<std::ptrdiff_t>(4 * shape);
            const Rect bounds =
                touchedBy({corners[0], corners[1], corners[2], corners[3]}).intersection(clip_);
            if (!bounds.size().isEmpty())
                drawnStill_->shapes_.push_back(
                    {batch.signatures[shape], pixelsOf(bounds), batch.covers[shape]});
        }
        drawnStill_->textures_.push_back(batch.texture);
    }
    if (recordedFrame_.records() && !target_) {
        recordedFrame_.addShapes(clip_, batch.texture, mode, batch.pastes, batch.vertices.data(),
                                 batch.signatures, batch.covers, output_, scaledAhead_);
        for (std::size_t shape = 0; shape < batch.signatures.size(); ++shape)
            scaledAhead_.noteShown(batch.texture, batch.pastes, batch.vertices.data() + 4 * shape, output_);
        ++drawCalls_;
        return;
    }
    drawShapes(batch.texture, batch.pastes, batch.vertices.data(), batch.vertices.size() / 4, mode);
    ++drawCalls_;
}

bool Renderer::coversOutputOpaquely(const Texture* texture, const Quad& pixels, Blend blend) const {
    if (texture == nullptr || !texture->isOpaque() || blend != Blend::Normal || !clip_.holds(Rect(output_)))
        return false;
    // An upright rectangle takes every pixel whose middle it holds.
    constexpr float CLOSE = 0.001F;
    const Rect bounds = boundsOf(pixels);
    for (const Vertex& corner : pixels) {
        const bool atSide = std::abs(corner.position.x - bounds.x) < CLOSE ||
                            std::abs(corner.position.x - bounds.maxX()) < CLOSE;
        const bool atEnd = std::abs(corner.position.y - bounds.y) < CLOSE ||
                           std::abs(corner.position.y - bounds.maxY()) < CLOSE;
        if (!atSide || !atEnd || corner.color.a != 255)
            return false;
    }
    return bounds.holds(Rect(output_));
}

void Renderer::settleClear(bool covered) {
    if (!clearPending_ || target_ || drawnReduction_ > 1)
        return;
    clearPending_ = false;
    if (covered)
        return;
    SDL_SetRenderDrawColor(backend_.get(), 0, 0, 0, 255);
    SDL_RenderClear(backend_.get());
}

void Renderer::drawShapes(const std::shared_ptr<SDL_Texture>& texture, std::uint64_t pastes,
                          const Vertex* corners, std::size_t shapes, int mode,
                          const ScaledAheadPictures::Cut* cut) {
    // A picture that SDL would scale whole since it reaches past the edge is drawn so by the renderer
    // itself where it can, as from a picture scaled ahead, without one.
    SDL_Surface* const surface = softwareBackend_ && !target_ && texture ? surfaceForOwnShapes() : nullptr;
    int width = 0;
    int height = 0;
    if (surface != nullptr)
        SDL_QueryTexture(texture.get(), nullptr, nullptr, &width, &height);
    // So is one cut short by a part of its clip, scaled whole and clipped as it shows in that clip, unless
    // it is drawn so frame after frame, when copying it scaled ahead costs less.
    const SDL_Rect* const wholeClip = surface != nullptr && cut != nullptr &&
                                              ownShapes_->pixelsOf(backend_.get(), texture, pastes) != nullptr
                                          ? &cut->whole
                                          : nullptr;
    const auto drawnHereWhole = [&](const Vertex* quad) {
        return surface != nullptr &&
               (SoftwareBlitter::scalesWholeItself(quad, mode, width, height, *surface) ||
                (wholeClip != nullptr &&
                 SoftwareBlitter::kindOf(quad, mode, width, height, *surface) ==
                     SoftwareBlitter::Kind::Upright &&
                 !scaledAhead_.isSteady(texture, pastes, quad, output_, cut)));
    };
    std::size_t unsent = 0;
    for (std::size_t shape = 0; shape < shapes; ++shape) {
        SDL_Texture* const scaled =
            softwareBackend_ && !target_ && !drawnHereWhole(corners + 4 * shape)
                ? scaledAhead_.pictureFor(backend_, texture, pastes, corners + 4 * shape, output_, cut)
                : nullptr;
        if (scaled == nullptr)
            continue;
        sendTextured(texture, pastes, corners + 4 * unsent, shape - unsent, mode, wholeClip);
        std::array<Vertex, 4> whole{};
        std::copy_n(corners + 4 * shape, 4, whole.begin());
        whole[0].source = {0, 0};
        whole[1].source = {1, 0};
        whole[2].source = {1, 1};
        whole[3].source = {0, 1};
        sendShapes(scaled, whole.data(), 1, mode);
        unsent = shape + 1;
    }
    sendTextured(texture, pastes, corners + 4 * unsent, shapes - unsent, mode, wholeClip);
}

void Renderer::sendTextured(const std::shared_ptr<SDL_Texture>& texture, std::uint64_t pastes,
                            const Vertex* corners, std::size_t shapes, int mode, const SDL_Rect* wholeClip) {
    SDL_Surface* const surface = texture && shapes > 0 ? surfaceForOwnShapes() : nullptr;
    if (surface == nullptr) {
        sendShapes(texture.get(), corners, shapes, mode);
        return;
    }
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture.get(), nullptr, nullptr, &width, &height);
    // In runs of shapes that SDL draws and of those drawn here, in their order.
    const auto taken = [&](std::size_t shape) {
        return SoftwareBlitter::kindOf(corners + 4 * shape, mode, width, height, *surface) !=
               SoftwareBlitter::Kind::Sdl;
    };
    for (std::size_t shape = 0; shape < shapes;) {
        const bool drawnHere = taken(shape);
        std::size_t end = shape + 1;
        while (end < shapes && taken(end) == drawnHere)
            ++end;
        if (!drawnHere ||
            !drawOwnShapes(*surface, texture, pastes, corners + 4 * shape, end - shape, mode, wholeClip))
            sendShapes(texture.get(), corners + 4 * shape, end - shape, mode);
        shape = end;
    }
}

void Renderer::sendShapes(SDL_Texture* texture, const Vertex* corners, std::size_t shapes, int mode) {
    if (shapes == 0)
        return;
    if (softwareBackend_ && texture) {
        int width = 0;
        int height = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        if (std::vector<Vertex> pieces; cutForSdlSums(corners, shapes, width, height, pieces)) {
            sendWhole(texture, pieces.data(), pieces.size() / 4, mode);
            return;
        }
    }
    sendWhole(texture, corners, shapes, mode);
}

void Renderer::sendWhole(SDL_Texture* texture, const Vertex* corners, std::size_t shapes, int mode) {
    // The shapes gathered are drawn first where SDL would draw over them; pixels apart may be drawn in
    // either order.
    if (ownShapes_ && ownShapes_->meets(touchedByBackend(corners, shapes)))
        finishOwnShapes();
    if (texture)
        SDL_SetTextureBlendMode(texture, static_cast<SDL_BlendMode>(mode));
    else
        SDL_SetRenderDrawBlendMode(backend_.get(), static_cast<SDL_BlendMode>(mode));
    cornerOrder_.clear();
    for (std::size_t shape = 0; shape < shapes; ++shape) {
        for (const int corner : {0, 1, 2, 0, 2, 3})
            cornerOrder_.push_back(static_cast<int>(4 * shape) + corner);
    }
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
    SDL_RenderGeometry(backend_.get(), texture, reinterpret_cast<const SDL_Vertex*>(corners),
                       static_cast<int>(4 * shapes), cornerOrder_.data(),
                       static_cast<int>(cornerOrder_.size()));
}

void Renderer::drawRecordedNow() {
    if (!recordedFrame_.records())
        return;
    flush();
    {
        const GatheredOwnShapes gathered(*this);
        recordedFrame_.drawNow(backend_.get(), output_, shapesDrawer());
    }
    const SDL_Rect clip = toSdl(clip_);
    SDL_RenderSetClipRect(backend_.get(), &clip);
}

void Renderer::drawRecordedIn(const Rect& area) {
    if (!recordedFrame_.records())
        return;
    flush();
    const GatheredOwnShapes gathered(*this);
    recordedFrame_.drawPartNow(backend_.get(), pixelsOf(area), shapesDrawer());
}

RecordedFrame::DrawShapes Renderer::shapesDrawer() {
    return [this](const std::shared_ptr<SDL_Texture>& texture, std::uint64_t pastes, const Vertex* corners,
                  std::size_t shapes, int mode, const PixelArea& whole, const PixelArea& drawn) {
        const ScaledAheadPictures::Cut cut{{whole.x, whole.y, whole.w, whole.h},
                                           {drawn.x, drawn.y, drawn.w, drawn.h}};
        drawShapes(texture, pastes, corners, shapes, mode, whole == drawn ? nullptr : &cut);
    };
}

void Renderer::mayHandOn() {
    if (handedOn_ || !flushBackend_ || covered_ < HANDED_ON_COVER * output_.width * output_.height)
        return;
    handedOn_ = true;
    flush();
    // A frame that is recorded has sent nothing to the backend yet, and hands on what it draws at its end by
    // itself: flushing the backend now would only wake the rasteriser's threads for what an earlier frame
    // left.
    if (recordedFrame_.records())
        return;
    SDL_RenderFlush(backend_.get());
    flushBackend_();
}

} // namespace quillomo
