#pragma once

#include "platform/graphics/ChangedAreas.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/PictureGathering.h"
#include "platform/graphics/RecordedFrame.h"
#include "platform/graphics/ReducedLayer.h"
#include "platform/graphics/ScaledAheadPictures.h"
#include "platform/graphics/SoftwareBlitter.h"
#include "platform/graphics/SpriteFrame.h"
#include "platform/graphics/StillBlits.h"
#include "platform/graphics/Vertex.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace quillomo {

class Stencil;
class StillPicture;

/// Draws in world coordinates. Shapes of one texture are one draw call, whatever their blend when the backend
/// can blend premultiplied colours, and otherwise when they share a blend too: consecutive ones, and a shape
/// that no shape drawn since the last ones of its kind overlaps.
class Renderer {
public:
    using Vertex = quillomo::Vertex;
    using Quad = quillomo::Quad;

    /// Until it has a backend, a renderer draws nothing and takes its output to be this many pixels.
    /// Pictures that it gathers are premultiplied if asked.
    Renderer(Size output, bool premultiplies);

    /// Draws with it from now on. What was gathered goes on being decoded.
    void setBackend(std::shared_ptr<SDL_Renderer> backend);
    /// Whether the backend's output still holds the last frame when the next begins, as SDL's software one
    /// always does and an accelerated one may.
    void setOutputKept(bool kept);

    /// In pixels, as the last frame found it.
    [[nodiscard]] Size outputSize() const { return output_; }
    /// Clears the output to black and fits a canvas of this size into its middle. A frame that gathers
    /// draws nothing: it starts decoding the pictures that it meets, side by side.
    void beginFrame(Size canvas, bool gathersUndecoded = false);
    /// Waits for the pictures that the frame gathered, and uploads each as it comes in.
    void decodeGathered();
    /// Uploads a decoded picture before it is first drawn.
    void uploadAhead(Texture& texture);
    void endFrame();
    /// The frame just ended; to be read before it is presented.
    [[nodiscard]] Image readFrame();

    /// Where the backend keeps the output from one frame to the next, a frame is drawn again only in the
    /// areas where it differs from the last; unless told not to.
    void setRedrawsOnlyChanges(bool redraws) { recordedFrame_.setEnabled(redraws); }
    /// On SDL's software backend, pictures that are scaled past the edge of the output are scaled ahead and
    /// kept; unless told not to.
    void setScalesAhead(bool scales) { scaledAhead_.setEnabled(scales); }
    [[nodiscard]] std::size_t picturesScaledAhead() const { return scaledAhead_.size(); }
    /// Parts of the scene that stand still are kept in pictures where the backend can; unless told not to.
    void setKeepsStillPictures(bool keeps) { stillsEnabled_ = keeps; }
    /// Through OpenGL, a still picture is filled with the pixels that drawing its content gave the output;
    /// other backends draw the content into it, unless told to fill it that way too.
    void setReadsStillsBack(bool reads) { alwaysReadsStillsBack_ = reads; }
    /// The output no longer holds the last frame: the next is drawn whole.
    void forgetDrawnFrame() { recordedFrame_.forget(); }
    /// The areas of the output, in pixels, that the last frame drew, if it drew only where it changed.
    [[nodiscard]] std::optional<std::vector<PixelArea>> redrawnAreas() const {
        return recordedFrame_.redrawnAreas();
    }

    /// Draws a picture over the rectangle `target`, which `transform` maps into the world.
    void drawFrame(const SpriteFrame& frame, const Rect& target, const Transform& transform, Color color,
                   Blend blend = Blend::Normal);
    /// The same, for one of the pieces of a picture that meet edge to edge, as a nine-sliced one's: no pixel
    /// between two of them is left out.
    void drawPiece(const SpriteFrame& frame, const Rect& target, const Transform& transform, Color color,
                   Blend blend);
    /// Draws any four-cornered shape; without a texture, in its colours alone.
    void drawQuad(Texture* texture, const Quad& quad, Blend blend = Blend::Normal);
    void fillRect(const Rect& rect, const Transform& transform, Color color);

    /// Keeps what `content` draws inside a world rectangle.
    void clipToRect(const Rect& rect, const std::function<void()>& content);
    /// Keeps what `content` draws to where the shapes that `stencil` draws are more opaque than the
    /// threshold (0 to 1) or, if inverted, to everywhere else.
    void clipToStencil(const std::function<void()>& stencil, float alphaThreshold, bool inverted,
                       const std::function<void()>& content);
    /// How many times smaller soft pictures should be drawn in each direction: 1, or 2 or 3 while the last
    /// frames covered the output many times over.
    [[nodiscard]] int softReduction() const { return softReduction_; }
    /// Draws what `content` draws that many times smaller in each direction, and then lays it over the rest,
    /// for soft pictures. Inside a stencil, and where the backend cannot blend premultiplied colours, it is
    /// drawn in full.
    void drawReduced(int reduction, const std::function<void()>& content);
    /// Draws what `content` draws, which is the first thing in the frame, into `still` if that does not hold
    /// the drawing of `revision` yet, and copies it to the output, as it is opaque. Content that was of
    /// another revision in the last frame is drawn straight to the output, and so is content that covers
    /// less than the canvas or that comes after other shapes. Where the backend would not draw into a picture
    /// exactly as into the output, the content is drawn into the output and read back into the picture.
    void drawStill(StillPicture& still, std::uint64_t revision, const std::function<void()>& content);
    /// Between two soft pictures drawn smaller: what follows goes into the reduced layer's next strip once
    /// this one holds its share of what the last such drawing covered.
    void mayStartNextStrip();

    [[nodiscard]] float pixelsPerPoint() const { return pixelsPerPoint_; }
    /// The nearest world point that lies on a corner between pixels.
    [[nodiscard]] Vec2 snapToPixel(Vec2 world) const;
    [[nodiscard]] int drawCalls() const { return drawCalls_; }
    /// How many still pictures were filled from the output, in all frames so far.
    [[nodiscard]] int stillsReadBack() const { return stillsReadBack_; }
    /// How often still pictures were copied into the output by blits, in all frames so far.
    [[nodiscard]] int stillsBlitted() const { return stillsBlitted_; }
    /// How often frames drawn only where they changed were handed on to the rasteriser part of the way.
    [[nodiscard]] int handsOnPartWay() const { return handsOnPartWay_; }

private:
    /// Shapes that are yet to be sent, in the order that they are drawn in.
    struct Batch {
        std::shared_ptr<SDL_Texture> texture;
        Blend blend = Blend::Normal;
        Rect bounds;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        /// Those of its shapes, for a frame that is drawn only where it changed.
        std::vector<std::uint64_t> signatures;
        /// And the pixels that each covers opaquely, if any.
        std::vector<PixelArea> covers;
        /// How often its texture had been pasted into when its last shape joined it.
        std::uint64_t pastes = 0;
    };
    /// The one that a shape with these bounds joins: a new one at the end, unless it can be drawn with one of
    /// the last few, which it overlaps none of those after.
    Batch& batchFor(const std::shared_ptr<SDL_Texture>& texture, Blend blend, const Rect& bounds);
    void send(const Batch& batch);
    /// Whether a shape, the first of the frame, takes every pixel of the output and leaves nothing of what
    /// lay there.
    [[nodiscard]] bool coversOutputOpaquely(const Texture* texture, const Quad& pixels, Blend blend) const;
    /// Whether the shape copies every pixel of a texture of the output's size to the same pixel of the
    /// output, as it stands: opaque, untinted and covering the output.
    [[nodiscard]] bool copiesOneToOne(const Texture* texture, SDL_Texture* uploaded, const Quad& pixels,
                                      Blend blend) const;
    /// Clears the output, if it is still to be cleared and is being drawn into, unless what is drawn first
    /// covers it.
    void settleClear(bool covered);
    /// Draws shapes, four corners each, with the backend; those that it would scale past the edge of the
    /// output, or that are drawn again cut short by a part of their clip, from the picture scaled ahead,
    /// unless the renderer draws them itself, scaled whole as from such a picture.
    void drawShapes(const std::shared_ptr<SDL_Texture>& texture, std::uint64_t pastes, const Vertex* corners,
                    std::size_t shapes, int mode, const ScaledAheadPictures::Cut* cut = nullptr);
    void sendShapes(SDL_Texture* texture, const Vertex* corners, std::size_t shapes, int mode);
    /// The same, each shape as it is.
    void sendWhole(SDL_Texture* texture, const Vertex* corners, std::size_t shapes, int mode);
    /// Sends shapes of a texture, drawing itself, where it can, those of the kinds that SDL's software
    /// backend draws slowly; a picture scaled upright that `wholeClip` holds as it is drawn there.
    void sendTextured(const std::shared_ptr<SDL_Texture>& texture, std::uint64_t pastes,
                      const Vertex* corners, std::size_t shapes, int mode,
                      const SDL_Rect* wholeClip = nullptr);
    /// The window's surface that SDL's software backend draws into, if the renderer may draw shapes there.
    [[nodiscard]] SDL_Surface* surfaceForOwnShapes();
    /// Draws shapes as the backend would draw them, once it has drawn what it was sent; false if the
    /// texture's pixels cannot be read.
    bool drawOwnShapes(SDL_Surface& surface, const std::shared_ptr<SDL_Texture>& texture,
                       std::uint64_t pastes, const Vertex* corners, std::size_t shapes, int mode,
                       const SDL_Rect* wholeClip);
    /// Draws the shapes that the renderer gathered to draw itself, before the backend draws over them.
    void finishOwnShapes();
    /// The pixels that the backend may touch drawing the shapes, four corners each, in its clip.
    [[nodiscard]] SDL_Rect touchedByBackend(const Vertex* corners, std::size_t shapes) const;
    /// While it lasts, the shapes that the renderer draws itself are gathered and drawn together, on all
    /// the threads, until the backend draws something: as a recorded frame is drawn.
    class GatheredOwnShapes {
    public:
        explicit GatheredOwnShapes(Renderer& renderer);
        ~GatheredOwnShapes();
        GatheredOwnShapes(const GatheredOwnShapes&) = delete;
        GatheredOwnShapes& operator=(const GatheredOwnShapes&) = delete;

    private:
        Renderer& renderer_;
    };
    void dropBatches();
    /// Draws what the frame recorded so far, over the whole of the output, and the rest as it comes: for
    /// drawing that reads the output back or lays pictures over it. The next frame is drawn whole.
    void drawRecordedNow();
    /// Draws what the frame recorded so far inside an area, as it would be drawn whole, for reading it back;
    /// the frame goes on being recorded, and is drawn there again at its end.
    void drawRecordedIn(const Rect& area);
    /// Copies areas of a still picture into the same areas of the output by blits; says whether it did.
    bool copyStillByBlits(const BlitPicture& picture, std::span<const PixelArea> areas);
    /// Draws with `drawShapes`, for the recorded frame.
    [[nodiscard]] RecordedFrame::DrawShapes shapesDrawer();

    [[nodiscard]] Vec2 toPixels(Vec2 world) const;
    [[nodiscard]] Quad toPixels(const Quad& world) const;
    /// On SDL's software backend, an upright shape with its corners moved to whole pixels; any other as it
    /// is.
    [[nodiscard]] Quad inWholePixels(const Quad& pixels) const;
    void drawInPixels(Texture* texture, const Quad& pixels, Blend blend);
    [[nodiscard]] Image readPixels(const Rect& area);
    void drawPixels(Image image, const Rect& area);
    void batch(Texture* texture, Quad pixels, Blend blend);
    void clipToPixels(const Rect& area, const std::function<void()>& content);
    /// The rectangle of whole pixels between the two points, each rounded to the nearest corner of a pixel.
    [[nodiscard]] static Rect wholePixelsBetween(Vec2 one, Vec2 two);
    /// Draws into the reduced layer, which is the target, and lays it over the output.
    void drawIntoReducedLayer(int reduction, const std::function<void()>& content);
    /// Draws the content into the picture, which is the target, as it would be drawn into the output.
    void drawIntoStill(StillPicture& still, const std::function<void()>& content);
    /// Draws the content of the picture, into the target, noting what the picture needs to know of it: what
    /// it covers, and its shapes where the frame records them.
    void drawNotingStill(StillPicture& still, const std::function<void()>& content);
    /// Reads what the content of the picture, the first thing in the frame, drew into the output into the
    /// picture, and says whether that went well.
    [[nodiscard]] bool readBackInto(StillPicture& still);
    [[nodiscard]] bool readsStillsBackNow() const { return readsStillsBack_ || alwaysReadsStillsBack_; }
    /// Makes the target the picture, or if null the output, with the clip as it stands.
    void setTarget(SDL_Texture* target);
    /// Adds what a shape covers to the frame's count.
    void count(const Quad& pixels);
    void setClip(const Rect& area);
    void flush();
    /// In a frame after a busy one, sends what was drawn and has the backend start rasterising it, once that
    /// covers the output a little more than once.
    void mayHandOn();

    std::shared_ptr<SDL_Renderer> backend_;
    Size output_;
    Vec2 origin_{0, 0};
    float pixelsPerPoint_ = 1;
    Rect clip_;
    /// The first `batchCount_` are in use; the others keep their memory for later frames.
    std::vector<Batch> batches_;
    std::size_t batchCount_ = 0;
    /// With premultiplied colours, a shape is blended additively by leaving out its alpha, so one blend mode
    /// serves both.
    bool premultiplies_ = false;
    /// Where pictures are drawn smaller, and how much smaller they are being drawn: 1 while they are not.
    ReducedLayer reducedLayer_;
    int drawnReduction_ = 1;
    /// What the shapes of this frame cover, in pixels at full resolution.
    float covered_ = 0;
    /// How many shapes were counted, in all frames so far.
    std::uint64_t shapesCounted_ = 0;
    /// The texture of the last shape drawn into a still picture, if it copies all of that texture one to one
    /// over the whole output, opaque and untinted.
    std::shared_ptr<SDL_Texture> stillShapeCopied_;
    int softReduction_ = 1;
    /// A renderer drawn through OpenGL rasterises what it was sent only once it is flushed, or at the end of
    /// the frame; a software one then keeps the main thread waiting. What the first shapes cover is handed on
    /// early, so that it is drawn while the rest of the frame is sent. Null for other backends.
    void (*flushBackend_)() = nullptr;
    bool handsOnEarly_ = false;
    bool handedOn_ = false;
    Stencil* recording_ = nullptr;
    /// What is being drawn into instead of the output, if anything.
    SDL_Texture* target_ = nullptr;
    /// The still picture that is being drawn into, or whose content is being drawn into the output to fill
    /// it, if any.
    StillPicture* drawnStill_ = nullptr;
    /// Whether the backend can keep still pictures; and whether they are filled from the output, because
    /// what it draws into a texture differs from what it draws into the output. Through OpenGL, a level edge
    /// of a shape through the middles of a row of pixels takes that row in one and not in the other.
    bool keepsStillPictures_ = false;
    bool readsStillsBack_ = false;
    bool stillsEnabled_ = true;
    bool alwaysReadsStillsBack_ = false;
    bool gathers_ = false;
    PictureGathering gathering_;

    /// Whether the backend keeps the output from one frame to the next.
    bool keepsOutput_ = false;
    bool softwareBackend_ = false;
    /// Whether the output is still to be cleared for this frame, and whether the first shape drawn into it
    /// covers every pixel of it opaquely, which makes that needless.
    bool clearPending_ = false;
    std::optional<bool> firstShapeCovers_;
    RecordedFrame recordedFrame_;
    ScaledAheadPictures scaledAhead_;
    /// The backend that `drawsOwnShapes_` was told for.
    std::weak_ptr<SDL_Renderer> ownShapesBackend_;
    bool drawsOwnShapes_ = false;
    std::unique_ptr<SoftwareBlitter> ownShapes_;
    /// Through OpenGL, still pictures are copied into the output without being drawn.
    std::shared_ptr<StillBlits> stillBlits_;
    bool gathersOwnShapes_ = false;
    /// The textures of the shapes gathered, held until they are drawn.
    std::vector<std::shared_ptr<SDL_Texture>> ownShapesTextures_;
    std::vector<int> cornerOrder_;
    int drawCalls_ = 0;
    int stillsReadBack_ = 0;
    int stillsBlitted_ = 0;
    int handsOnPartWay_ = 0;
};

} // namespace quillomo
