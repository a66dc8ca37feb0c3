#pragma once

#include "platform/Geometry.h"
#include "platform/graphics/ChangedAreas.h"
#include "platform/graphics/Vertex.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace quillomo {

class BlitPicture;
class ScaledAheadPictures;

/// The pixels that a shape may touch: those that its corners reach into, and a row round them that a
/// filtered edge may tint.
[[nodiscard]] Rect touchedBy(const Quad& pixels);
[[nodiscard]] PixelArea pixelsOf(const Rect& rect);

/// Where the backend keeps the output from one frame to the next, as SDL's software one does, a frame is
/// recorded as it is sent and drawn at its end, only in the areas where it differs from the last.
class RecordedFrame {
public:
    /// Draws shapes, four corners each, with the backend, in a blend mode of SDL's, clipped to a part of the
    /// clip that they were recorded with.
    using DrawShapes = std::function<void(const std::shared_ptr<SDL_Texture>& texture, std::uint64_t pastes,
                                          const Vertex* corners, std::size_t shapes, int mode,
                                          const PixelArea& whole, const PixelArea& drawn)>;

    /// Called before the backend copies a still picture into these pixels, for drawing there that must come
    /// first.
    void setBeforeCopy(std::function<void(const PixelArea&)> beforeCopy) {
        beforeCopy_ = std::move(beforeCopy);
    }
    /// Copies areas of a still picture kept by blits into the same areas of the output, after all that the
    /// backend was sent; says whether that went well.
    using CopyStill = std::function<bool(const BlitPicture& picture, std::span<const PixelArea> areas)>;
    void setCopyStill(CopyStill copyStill) { copyStill_ = std::move(copyStill); }
    /// Called where the backend may start to fill what it was sent while the rest is cut and sent, as OpenGL
    /// does once it is flushed.
    void setHandOn(std::function<void()> handOn) { handOn_ = std::move(handOn); }
    /// Unless told not to, frames are recorded where they can be.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// Whether the backend sends each shape at the cost of a draw call, as OpenGL does, and rasterises it
    /// from the middles of pixels: then the shapes are cut to the areas here, and sent in a call a batch.
    void setCutsShapes(bool cuts) { cutsShapes_ = cuts; }
    [[nodiscard]] bool cutsShapes() const { return cutsShapes_; }
    /// Starts a frame, which is recorded if the output will still hold the last one when it ends, and drawn
    /// again in areas as fine as these.
    void begin(bool keepsOutput, AreaGrain grain);
    /// Whether this frame is drawn at its end, only where it changed.
    [[nodiscard]] bool records() const { return records_; }
    /// The output no longer holds the last frame: the next is drawn whole.
    void forget() { lastKnown_ = false; }

    /// Records shapes, four corners in pixels each with its signature and the pixels that it covers
    /// opaquely, drawn inside the clip with one texture and blend mode, as often pasted into.
    void addShapes(const Rect& clip, const std::shared_ptr<SDL_Texture>& texture, int mode,
                   std::uint64_t pastes, const Vertex* corners, std::span<const std::uint64_t> signatures,
                   std::span<const PixelArea> covers, Size output, const ScaledAheadPictures& scaledAhead);
    /// Records a copy of a still picture, which is opaque, inside the clip; `blitted` is the same picture for
    /// blits, where it can be blitted.
    void addCopy(const Rect& clip, const std::shared_ptr<SDL_Texture>& picture,
                 const std::shared_ptr<const BlitPicture>& blitted);
    /// Notes shapes drawn into the output, which a still picture that is copied stands for, and the textures
    /// that they were drawn with.
    void noteCopied(const std::vector<DrawnShape>& shapes,
                    const std::vector<std::shared_ptr<SDL_Texture>>& textures);
    /// Notes a shape drawn into the output.
    void noteDrawn(std::uint64_t signature, const Rect& bounds, const PixelArea& cover = {});

    /// Draws what the frame recorded so far, over the whole of the output, and leaves the rest to be drawn as
    /// it comes: for drawing that reads the output back or lays pictures over it. The next frame is drawn
    /// whole. The backend's clip is left open.
    void drawNow(SDL_Renderer* backend, Size output, const DrawShapes& draw);
    /// Draws what the frame recorded so far inside an area of the output, as it would be drawn whole, and
    /// goes on recording: for drawing that reads those pixels back. The area is drawn again at the frame's
    /// end, with the rest. The backend's clip is left open.
    void drawPartNow(SDL_Renderer* backend, const PixelArea& area, const DrawShapes& draw);
    /// Draws the frame, if it was recorded, over the areas where it differs from the last.
    void end(SDL_Renderer* backend, Size output, const DrawShapes& draw);
    /// The areas of the output, in pixels, that the last frame drew, if it drew only where it changed.
    [[nodiscard]] std::optional<std::vector<PixelArea>> redrawnAreas() const;
    /// Whether the last frame drawn in pieces, of whichever scene, sent so many after what covered its areas
    /// first that the next hands those on to the rasteriser early: such a frame draws its still picture, to
    /// be filled beside the rest, rather than blit it on this thread.
    [[nodiscard]] bool handsOnEarly() const;

private:
    /// What the frame sends to the output, to be drawn at its end.
    struct Recorded {
        PixelArea clip;
        std::shared_ptr<SDL_Texture> texture;
        int mode = 0;
        /// Its shapes, four corners each, or for a copy of a still picture, none.
        std::size_t firstShape = 0;
        std::size_t shapes = 0;
        PixelArea copied;
        std::shared_ptr<const BlitPicture> blitted;
        std::uint64_t pastes = 0;
    };

    /// Draws the recorded frame over these areas of the output.
    void drawRecorded(SDL_Renderer* backend, const std::vector<PixelArea>& areas, const DrawShapes& draw);
    /// Draws it over more than one area, each batch's shapes cut to them and sent at once.
    void drawInPieces(SDL_Renderer* backend, const std::vector<PixelArea>& areas, const DrawShapes& draw);
    void endRecordedFrame(SDL_Renderer* backend, Size output, const DrawShapes& draw);
    /// Clears the areas to be drawn again where the shapes are cut.
    void clearInPieces(SDL_Renderer* backend, Size output, const DrawShapes& draw);
    /// Whether the first of the recorded frame to be drawn in the area is a copy of a still picture that
    /// takes all of it, so that it need not be cleared first.
    [[nodiscard]] bool isCopiedOverFirst(const PixelArea& area) const;
    /// About how many pixels drawing the recorded frame over these areas fills.
    [[nodiscard]] float costOfDrawing(const std::vector<PixelArea>& areas) const;

    bool enabled_ = true;
    bool cutsShapes_ = false;
    std::function<void(const PixelArea&)> beforeCopy_;
    std::function<void()> handOn_;
    CopyStill copyStill_;
    /// How many pieces the last frame drawn in pieces sent after those that covered the areas first.
    std::size_t piecesAfterCover_ = 0;
    bool records_ = false;
    AreaGrain grain_;
    /// Whether the output holds what `lastDrawn_` says, and whether this frame will, too.
    bool lastKnown_ = false;
    bool drawnKnown_ = false;
    std::vector<DrawnShape> drawn_;
    std::vector<DrawnShape> lastDrawn_;
    std::vector<Recorded> recorded_;
    std::vector<Vertex> recordedCorners_;
    std::vector<Rect> recordedBounds_;
    /// For each recorded shape that the backend draws in full however it is clipped, as it does a picture
    /// scaled over the edge of the output, how many pixels that costs; 0 for others.
    std::vector<float> recordedWholeCosts_;
    /// Holds the textures that the last frame drew, so that no new one takes the place of one in memory and
    /// passes for it.
    std::vector<std::shared_ptr<SDL_Texture>> lastTextures_;
    /// Those of the shapes of still pictures that this frame copied.
    std::vector<std::shared_ptr<SDL_Texture>> copiedTextures_;
    ChangedAreaFinder changedAreas_;
    std::vector<PixelArea> redrawn_;
    /// The areas that hold only a part of this frame, drawn early to be read back.
    std::vector<PixelArea> drawnPartWay_;
    bool redrewChanges_ = false;
    std::vector<Vertex> corners_;
    std::vector<PixelArea> copiedParts_;
    std::vector<PixelArea> met_;
    /// The same as rectangles, and those of them that the shape being cut overlaps.
    std::vector<Rect> metRects_;
    std::vector<std::size_t> overlapping_;
    /// What waits to be sent in one of the areas of `met_`, while a batch is drawn in pieces: the shapes to
    /// be drawn clipped to it and their bounds there, and the bounds there of the pieces waiting in the call
    /// to all areas.
    struct Waiting {
        std::vector<Vertex> corners;
        std::vector<Rect> clippedBounds;
        std::vector<Rect> cutBounds;
    };
    std::vector<Waiting> clipped_;
};

} // namespace quillomo
