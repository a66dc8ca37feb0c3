#include "platform/graphics/RecordedFrame.h"

#include "platform/graphics/AreaPieces.h"
#include "platform/graphics/ScaledAheadPictures.h"
#include "platform/graphics/SoftwareShapes.h"
#include "platform/graphics/Stencil.h"
#include "platform/graphics/Surface.h"

#include <SDL.h>

#include <algorithm>

namespace quillomo {
namespace {

SDL_Rect toSdl(const PixelArea& area) {
    return {area.x, area.y, area.w, area.h};
}

/// The pixels of both, if they share any.
std::optional<PixelArea> sharedBy(const PixelArea& one, const PixelArea& two) {
    const SDL_Rect first = toSdl(one);
    const SDL_Rect second = toSdl(two);
    SDL_Rect shared{};
    if (!SDL_IntersectRect(&first, &second, &shared))
        return std::nullopt;
    return PixelArea{shared.x, shared.y, shared.w, shared.h};
}

/// SDL's software renderer scales a picture that it copies over the edge of the output whole into a picture
/// of its own first, however little of it is shown.
float wholeCostOf(const Quad& pixels, SDL_Texture* texture, Size output) {
    const SoftwareShape shape = softwareShapeOf(pixels, texture);
    const auto [x, y, width, height] = shape.target;
    const bool scaled = shape.source[2] != width || shape.source[3] != height;
    const bool overTheEdge = x < 0 || y < 0 || static_cast<float>(x + width) > output.width ||
                             static_cast<float>(y + height) > output.height;
    return shape.drawn == SoftwareShape::Drawn::Copied && scaled && overTheEdge
               ? static_cast<float>(width) * static_cast<float>(height)
               : 0;
}

/// Adds an area to areas that are apart, joined with those that it meets, so that they stay apart.
void addApart(std::vector<PixelArea>& areas, const PixelArea& added) {
    SDL_Rect joined = toSdl(added);
    for (bool meets = true; meets;) {
        meets = false;
        for (auto area = areas.begin(); area != areas.end(); ++area) {
            SDL_Rect rect = toSdl(*area);
            SDL_Rect shared{};
            if (!SDL_IntersectRect(&rect, &joined, &shared))
                continue;
            if (SDL_RectEquals(&shared, &joined))
                return; // It holds them all.
            SDL_UnionRect(&rect, &joined, &joined);
            areas.erase(area);
            meets = true;
            break;
        }
    }
    areas.push_back({joined.x, joined.y, joined.w, joined.h});
}

/// Whether two rectangles share any pixels, as their intersection is not empty: told without making it, for
/// the many shapes of a frame that meet none of the areas drawn again.
[[gnu::always_inline]] inline bool overlaps(const Rect& one, const Rect& two) {
    return std::min(one.maxX(), two.maxX()) > std::max(one.x, two.x) &&
           std::min(one.maxY(), two.maxY()) > std::max(one.y, two.y);
}

/// Where shapes are cut to the areas, the first pictures that cover them a little more than once, such as the
/// still picture and the backdrop, are handed on to the rasteriser while the rest is cut and sent, if the
/// last frame sent many pieces after those: each hand-on costs the rasteriser's threads a round of their own,
/// which a frame that sends less does not win back.
constexpr double HANDED_ON_COVER = 1.25;
constexpr std::size_t LEAST_PIECES_AFTER_HAND_ON = 160;
/// A still picture that can be blitted is blitted where the areas drawn again take at least this share of it,
/// and drawn elsewhere. A blit is a plain copy of bytes, cheaper for the processor than drawing as many
/// pixels, but the frame then waits for the rasteriser's threads (see `StillBlits`), which a frame that
/// copies only a little does not win back; the title and the map idling, at 20 to 30 %, cost less. A frame
/// that hands on early draws it, to be filled beside the rest.
constexpr double LEAST_BLITTED_SHARE = 0.15;

} // namespace

Rect touchedBy(const Quad& pixels) {
    const Rect bounds = boundsOf(pixels).roundedOut();
    return {bounds.x - 1, bounds.y - 1, bounds.width + 2, bounds.height + 2};
}

PixelArea pixelsOf(const Rect& rect) {
    const SDL_Rect pixels = toSdl(rect);
    return {pixels.x, pixels.y, pixels.w, pixels.h};
}

void RecordedFrame::begin(bool keepsOutput, AreaGrain grain) {
    records_ = keepsOutput && enabled_;
    grain_ = grain;
    redrewChanges_ = false;
    drawnKnown_ = records_;
    drawn_.clear();
    copiedTextures_.clear();
    recorded_.clear();
    recordedCorners_.clear();
    recordedBounds_.clear();
    recordedWholeCosts_.clear();
    redrawn_.clear();
    drawnPartWay_.clear();
}

void RecordedFrame::addShapes(const Rect& clip, const std::shared_ptr<SDL_Texture>& texture, int mode,
                              std::uint64_t pastes, const Vertex* corners,
                              std::span<const std::uint64_t> signatures, std::span<const PixelArea> covers,
                              Size output, const ScaledAheadPictures& scaledAhead) {
    recorded_.push_back({.clip = pixelsOf(clip),
                         .texture = texture,
                         .mode = mode,
                         .firstShape = recordedBounds_.size(),
                         .shapes = signatures.size(),
                         .pastes = pastes});
    for (std::size_t shape = 0; shape < signatures.size(); ++shape) {
        const Vertex* const shapeCorners = corners + 4 * shape;
        const Quad quad{shapeCorners[0], shapeCorners[1], shapeCorners[2], shapeCorners[3]};
        recordedCorners_.insert(recordedCorners_.end(), shapeCorners, shapeCorners + 4);
        const Rect bounds = touchedBy(quad).intersection(clip);
        recordedBounds_.push_back(bounds);
        recordedWholeCosts_.push_back(scaledAhead.scalesAhead(shapeCorners, output) || cutsShapes_
                                          ? 0
                                          : wholeCostOf(quad, texture.get(), output));
        noteDrawn(signatures[shape], bounds, shape < covers.size() ? covers[shape] : PixelArea{});
    }
}

void RecordedFrame::addCopy(const Rect& clip, const std::shared_ptr<SDL_Texture>& picture,
                            const std::shared_ptr<const BlitPicture>& blitted) {
    recorded_.push_back({.clip = pixelsOf(clip),
                         .texture = picture,
                         .mode = SDL_BLENDMODE_NONE,
                         .copied = pixelsOf(clip),
                         .blitted = blitted});
}

void RecordedFrame::noteCopied(const std::vector<DrawnShape>& shapes,
                               const std::vector<std::shared_ptr<SDL_Texture>>& textures) {
    drawn_.insert(drawn_.end(), shapes.begin(), shapes.end());
    copiedTextures_.insert(copiedTextures_.end(), textures.begin(), textures.end());
}

void RecordedFrame::noteDrawn(std::uint64_t signature, const Rect& bounds, const PixelArea& cover) {
    if (!bounds.size().isEmpty())
        drawn_.push_back({signature, pixelsOf(bounds), cover});
}

std::optional<std::vector<PixelArea>> RecordedFrame::redrawnAreas() const {
    if (!redrewChanges_)
        return std::nullopt;
    return redrawn_;
}

void RecordedFrame::drawNow(SDL_Renderer* backend, Size output, const DrawShapes& draw) {
    records_ = false;
    drawnKnown_ = false;
    SDL_RenderSetClipRect(backend, nullptr);
    SDL_SetRenderDrawColor(backend, 0, 0, 0, 255);
    SDL_RenderClear(backend);
    drawRecorded(backend, {pixelsOf(Rect(output))}, draw);
    recorded_.clear();
}

void RecordedFrame::drawPartNow(SDL_Renderer* backend, const PixelArea& area, const DrawShapes& draw) {
    if (!isCopiedOverFirst(area)) {
        const SDL_Rect cleared = toSdl(area);
        SDL_RenderSetClipRect(backend, &cleared);
        SDL_SetRenderDrawBlendMode(backend, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(backend, 0, 0, 0, 255);
        SDL_RenderFillRect(backend, &cleared);
    }
    drawnPartWay_.push_back(area);
    drawRecorded(backend, {drawnPartWay_.back()}, draw);
    SDL_RenderSetClipRect(backend, nullptr);
}

bool RecordedFrame::handsOnEarly() const {
    return handOn_ && piecesAfterCover_ >= LEAST_PIECES_AFTER_HAND_ON;
}

void RecordedFrame::end(SDL_Renderer* backend, Size output, const DrawShapes& draw) {
    if (records_)
        endRecordedFrame(backend, output, draw);
    lastKnown_ = drawnKnown_;
    lastDrawn_.swap(drawn_);
    lastTextures_.clear();
    if (lastKnown_) {
        for (const Recorded& recorded : recorded_)
            lastTextures_.push_back(recorded.texture);
        lastTextures_.insert(lastTextures_.end(), copiedTextures_.begin(), copiedTextures_.end());
    }
    recorded_.clear();
    copiedTextures_.clear();
}

void RecordedFrame::endRecordedFrame(SDL_Renderer* backend, Size output, const DrawShapes& draw) {
    records_ = false;
    const PixelArea whole = pixelsOf(Rect(output));
    redrewChanges_ = lastKnown_;
    if (lastKnown_) {
        changedAreas_.find(lastDrawn_, drawn_, whole, grain_, redrawn_);
        // Elsewhere the output holds the last frame, which is this one there; but an area drawn early holds
        // only the part drawn before it.
        for (const PixelArea& drawnEarly : drawnPartWay_) {
            if (const auto inside = sharedBy(drawnEarly, whole))
                addApart(redrawn_, *inside);
        }
    } else {
        redrawn_.clear();
        redrawn_.push_back(whole);
    }
    // Many areas cost more than one round them all where pictures are drawn in full for each.
    if (redrawn_.size() > 1) {
        SDL_Rect around = toSdl(redrawn_.front());
        for (const PixelArea& area : redrawn_) {
            const SDL_Rect rect = toSdl(area);
            SDL_UnionRect(&around, &rect, &around);
        }
        const std::vector one{PixelArea{around.x, around.y, around.w, around.h}};
        if (costOfDrawing(one) < costOfDrawing(redrawn_))
            redrawn_ = one;
    }
    if (cutsShapes_) {
        clearInPieces(backend, output, draw);
        drawRecorded(backend, redrawn_, draw);
        return;
    }
    for (const PixelArea& redrawn : redrawn_) {
        if (isCopiedOverFirst(redrawn))
            continue;
        const SDL_Rect area = toSdl(redrawn);
        SDL_RenderSetClipRect(backend, &area);
        SDL_SetRenderDrawBlendMode(backend, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(backend, 0, 0, 0, 255);
        SDL_RenderFillRect(backend, &area);
    }
    drawRecorded(backend, redrawn_, draw);
}

bool RecordedFrame::isCopiedOverFirst(const PixelArea& area) const {
    const Rect inside(area.x, area.y, area.w, area.h);
    for (const Recorded& recorded : recorded_) {
        const Rect clip(recorded.clip.x, recorded.clip.y, recorded.clip.w, recorded.clip.h);
        if (recorded.shapes == 0) {
            const Rect copied =
                Rect(recorded.copied.x, recorded.copied.y, recorded.copied.w, recorded.copied.h)
                    .intersection(clip);
            if (copied.intersection(inside) == inside)
                return true;
            if (!copied.intersection(inside).size().isEmpty())
                return false;
            continue;
        }
        for (std::size_t shape = recorded.firstShape; shape < recorded.firstShape + recorded.shapes;
             ++shape) {
            if (!recordedBounds_[shape].intersection(inside).size().isEmpty())
                return false;
        }
    }
    return false;
}

float RecordedFrame::costOfDrawing(const std::vector<PixelArea>& areas) const {
    float cost = 0;
    for (const PixelArea& area : areas) {
        const Rect inside(area.x, area.y, area.w, area.h);
        cost += inside.width * inside.height; // The clearing.
        for (std::size_t shape = 0; shape < recordedBounds_.size(); ++shape) {
            if (!overlaps(recordedBounds_[shape], inside))
                continue;
            const Rect shown = recordedBounds_[shape].intersection(inside);
            if (!shown.size().isEmpty())
                cost +=
                    recordedWholeCosts_[shape] > 0 ? recordedWholeCosts_[shape] : shown.width * shown.height;
        }
    }
    return cost;
}

void RecordedFrame::clearInPieces(SDL_Renderer* backend, Size output, const DrawShapes& draw) {
    const PixelArea whole = pixelsOf(Rect(output));
    SDL_RenderSetClipRect(backend, nullptr);
    if (redrawn_.size() == 1 && redrawn_.front() == whole) {
        if (!isCopiedOverFirst(whole)) {
            SDL_SetRenderDrawColor(backend, 0, 0, 0, 255);
            SDL_RenderClear(backend);
        }
        return;
    }
    corners_.clear();
    for (const PixelArea& redrawn : redrawn_) {
        if (!isCopiedOverFirst(redrawn))
            addFillOf(redrawn, {0, 0, 0, 255}, corners_);
    }
    if (!corners_.empty())
        draw({}, 0, corners_.data(), corners_.size() / 4, SDL_BLENDMODE_NONE, whole, whole);
}

void RecordedFrame::drawInPieces(SDL_Renderer* backend, const std::vector<PixelArea>& areas,
                                 const DrawShapes& draw) {
    double areasPixels = 0;
    for (const PixelArea& area : areas)
        areasPixels += static_cast<double>(area.w) * area.h;
    double sentPixels = 0;
    bool covered = false;
    std::size_t piecesAfterCover = 0;
    for (const Recorded& recorded : recorded_) {
        if (!covered && sentPixels >= HANDED_ON_COVER * areasPixels) {
            covered = true;
            if (handsOnEarly())
                handOn_();
        }
        met_.clear();
        metRects_.clear();
        for (const PixelArea& area : areas) {
            if (const auto part = sharedBy(area, recorded.clip)) {
                met_.push_back(*part);
                metRects_.emplace_back(part->x, part->y, part->w, part->h);
            }
        }
        if (met_.empty())
            continue;
        // A shape outside the span of the areas meets none of them.
        float metLeft = metRects_.front().x;
        float metTop = metRects_.front().y;
        float metRight = metRects_.front().maxX();
        float metBottom = metRects_.front().maxY();
        for (const Rect& part : metRects_) {
            metLeft = std::min(metLeft, part.x);
            metTop = std::min(metTop, part.y);
            metRight = std::max(metRight, part.maxX());
            metBottom = std::max(metBottom, part.maxY());
        }
        // How many shapes wait to be drawn clipped to one of the areas.
        std::size_t clippedWaiting = 0;
        corners_.clear();
        const auto mode = static_cast<SDL_BlendMode>(recorded.mode);
        const SDL_Rect clip = toSdl(recorded.clip);
        // Shapes to be drawn whole but clipped to one area wait for one call to that area, and pieces and
        // shapes inside the areas for one call to all. The areas are apart, so only the order of what meets
        // in one area counts: a piece and a waiting shape there that overlap make all that waits be sent
        // first, in the order of the calls, which holds as nothing waiting in one overlaps the other.
        clipped_.resize(std::max(clipped_.size(), met_.size()));
        for (Waiting& waiting : clipped_) {
            waiting.corners.clear();
            waiting.clippedBounds.clear();
            waiting.cutBounds.clear();
        }
        const auto send = [&] {
            if (!corners_.empty()) {
                SDL_RenderSetClipRect(backend, &clip);
                draw(recorded.texture, recorded.pastes, corners_.data(), corners_.size() / 4, mode,
                     recorded.clip, recorded.clip);
                piecesAfterCover += covered ? corners_.size() / 4 : 0;
                corners_.clear();
            }
            for (std::size_t part = 0; part < met_.size(); ++part) {
                Waiting& waiting = clipped_[part];
                if (!waiting.corners.empty()) {
                    const SDL_Rect area = toSdl(met_[part]);
                    SDL_RenderSetClipRect(backend, &area);
                    draw(recorded.texture, recorded.pastes, waiting.corners.data(),
                         waiting.corners.size() / 4, mode, recorded.clip, met_[part]);
                    piecesAfterCover += covered ? waiting.corners.size() / 4 : 0;
                }
                waiting.corners.clear();
                waiting.clippedBounds.clear();
                waiting.cutBounds.clear();
            }
            clippedWaiting = 0;
        };
        const auto meetsAny = [](const std::vector<Rect>& waiting, const Rect& bounds) {
            return std::any_of(waiting.begin(), waiting.end(),
                               [&bounds](const Rect& other) { return overlaps(other, bounds); });
        };
        if (recorded.shapes == 0) { // A still picture, copied one to one.
            int width = 0;
            int height = 0;
            SDL_QueryTexture(recorded.texture.get(), nullptr, nullptr, &width, &height);
            copiedParts_.clear();
            double copiedPixels = 0;
            for (const PixelArea& part : met_) {
                if (const auto copied = sharedBy(part, recorded.copied)) {
                    copiedParts_.push_back(*copied);
                    copiedPixels += static_cast<double>(copied->w) * copied->h;
                }
            }
            sentPixels += copiedPixels;
            if (copiedParts_.empty())
                continue;
            const double wholePixels = static_cast<double>(recorded.copied.w) * recorded.copied.h;
            if (recorded.blitted && copiedPixels >= LEAST_BLITTED_SHARE * wholePixels && !handsOnEarly() &&
                copyStill_ && copyStill_(*recorded.blitted, copiedParts_))
                continue;
            for (const PixelArea& copied : copiedParts_)
                addCopyOf(copied, width, height, corners_);
            send();
            continue;
        }
        int textureWidth = 0;
        int textureHeight = 0;
        if (recorded.texture)
            SDL_QueryTexture(recorded.texture.get(), nullptr, nullptr, &textureWidth, &textureHeight);
        const Size texels(static_cast<float>(textureWidth), static_cast<float>(textureHeight));
        for (std::size_t shape = recorded.firstShape; shape < recorded.firstShape + recorded.shapes;
             ++shape) {
            const Rect bounds = recordedBounds_[shape];
            if (!(bounds.maxX() > metLeft && metRight > bounds.x && bounds.maxY() > metTop &&
                  metBottom > bounds.y))
                continue;
            const Vertex* const corners = recordedCorners_.data() + 4 * shape;
            // The areas are apart, so those that meet it hold all of its pixels if their shares add up to
            // them.
            std::size_t meeting = 0;
            double shownPixels = 0;
            overlapping_.clear();
            for (std::size_t part = 0; part < met_.size(); ++part) {
                const Rect& area = metRects_[part];
                if (!overlaps(bounds, area))
                    continue;
                overlapping_.push_back(part);
                const Rect shown = bounds.intersection(area);
                if (shown.size().isEmpty())
                    continue;
                ++meeting;
                shownPixels += static_cast<double>(shown.width) * shown.height;
            }
            if (meeting == 0)
                continue;
            sentPixels += shownPixels;
            // One that lies inside the areas needs no cutting; others are cut where that keeps their pixels,
            // and drawn clipped to each area where not, in their order.
            if (shownPixels == static_cast<double>(bounds.width) * bounds.height) {
                for (std::size_t part = 0; part < met_.size() && clippedWaiting > 0; ++part) {
                    if (meetsAny(clipped_[part].clippedBounds, bounds)) {
                        send();
                        break;
                    }
                }
                for (const std::size_t part : overlapping_)
                    clipped_[part].cutBounds.push_back(bounds);
                corners_.insert(corners_.end(), corners, corners + 4);
                continue;
            }
            const bool cuts = cutsExactly(corners);
            for (const std::size_t part : overlapping_) {
                const PixelArea& area = met_[part];
                const Rect shown = bounds.intersection(metRects_[part]);
                Waiting& waiting = clipped_[part];
                const std::size_t before = corners_.size();
                if (cuts && addPieceIn(corners, area, texels, corners_)) {
                    if (corners_.size() == before)
                        continue;
                    if (meetsAny(waiting.clippedBounds, shown)) {
                        const std::vector<Vertex> piece(corners_.end() - 4, corners_.end());
                        corners_.resize(before);
                        send();
                        corners_.insert(corners_.end(), piece.begin(), piece.end());
                    }
                    waiting.cutBounds.push_back(shown);
                    continue;
                }
                if (meetsAny(waiting.cutBounds, shown))
                    send();
                waiting.corners.insert(waiting.corners.end(), corners, corners + 4);
                waiting.clippedBounds.push_back(shown);
                ++clippedWaiting;
            }
        }
        send();
    }
    piecesAfterCover_ = piecesAfterCover;
}

void RecordedFrame::drawRecorded(SDL_Renderer* backend, const std::vector<PixelArea>& areas,
                                 const DrawShapes& draw) {
    if (cutsShapes_ && areas.size() > 1) {
        drawInPieces(backend, areas, draw);
        return;
    }
    // Each batch is drawn into all the areas before the next: the areas are apart, so each pixel still takes
    // the batches in their order, and the shapes that the renderer gathers meanwhile are drawn together until
    // SDL is to draw over them, rather than once or more for each area.
    for (const Recorded& recorded : recorded_) {
        for (const PixelArea& redrawn : areas) {
            const SDL_Rect area = toSdl(redrawn);
            const SDL_Rect recordedClip = toSdl(recorded.clip);
            SDL_Rect clip{};
            if (!SDL_IntersectRect(&recordedClip, &area, &clip))
                continue;
            const auto mode = static_cast<SDL_BlendMode>(recorded.mode);
            if (recorded.shapes == 0) { // A still picture.
                const SDL_Rect copied = toSdl(recorded.copied);
                SDL_Rect part{};
                if (!SDL_IntersectRect(&copied, &clip, &part))
                    continue;
                if (beforeCopy_)
                    beforeCopy_({part.x, part.y, part.w, part.h});
                SDL_RenderSetClipRect(backend, &part);
                SDL_SetTextureBlendMode(recorded.texture.get(), mode);
                SDL_RenderCopy(backend, recorded.texture.get(), &part, &part);
                continue;
            }
            corners_.clear();
            const Rect inside(clip.x, clip.y, clip.w, clip.h);
            for (std::size_t shape = recorded.firstShape; shape < recorded.firstShape + recorded.shapes;
                 ++shape) {
                if (recordedBounds_[shape].intersection(inside).size().isEmpty())
                    continue;
                const auto corners = recordedCorners_.begin() + static_cast<std::ptrdiff_t>(4 * shape);
                corners_.insert(corners_.end(), corners, corners + 4);
            }
            if (corners_.empty())
                continue;
            SDL_RenderSetClipRect(backend, &clip);
            draw(recorded.texture, recorded.pastes, corners_.data(), corners_.size() / 4, mode, recorded.clip,
                 {clip.x, clip.y, clip.w, clip.h});
        }
    }
}

} // namespace quillomo
