#pragma once

#include "platform/graphics/Image.h"
#include "platform/graphics/OpaqueTexels.h"
#include "platform/graphics/SpriteFrame.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace quillomo {

/// Pixels for the renderer. A file is decoded only when it is first drawn, so a run without a window decodes
/// nothing, and its pixels are then kept by the renderer alone. A file that has more pixels for a point than
/// the window shows is decoded smaller, to the window's own; regions of it are still measured in its file's
/// pixels.
class Texture {
public:
    /// `pixelsPerPoint`: as many as the file has for a point on screen.
    Texture(std::string path, Size size, float pixelsPerPoint = 1)
        : path_(std::move(path)), size_(size), pixelsPerPoint_(pixelsPerPoint) {}
    explicit Texture(Image image) : size_(image.width(), image.height()), image_(std::move(image)) {}

    /// Of the file, in which regions of it are measured.
    [[nodiscard]] Size size() const { return size_; }
    /// The file is decoded from now on at no more than this many pixels for a point, the window's own; 0
    /// decodes it as it stands.
    void showAt(float pixelsPerPoint);
    /// What a decoding for drawing holds.
    [[nodiscard]] Size decodedSize() const;

    /// Takes the pixels of the file, decoded elsewhere.
    void supply(Image image);
    [[nodiscard]] bool isDecoded() const { return uploaded_ || !image_.isEmpty(); }
    [[nodiscard]] bool isUploaded() const { return uploaded_ != nullptr; }
    [[nodiscard]] bool awaitsDrawing() const { return uploadedAhead_ || (!uploaded_ && !image_.isEmpty()); }
    /// Whether drawing it would first have to read its file.
    [[nodiscard]] bool needsDecoding() const { return !isDecoded() && !damaged_ && !path_.empty(); }
    /// What reads the file, and premultiplies its colours if asked, on whichever thread calls it.
    /// `takeDecoded` then hands the pixels over on this one, saying which they are.
    [[nodiscard]] std::function<std::optional<Image>()> decoding(bool premultiplied) const;
    void takeDecoded(std::optional<Image> decoded, bool premultiplied = false);

    /// Empty if the file is damaged. Asking keeps them in memory from then on.
    [[nodiscard]] const Image& pixels();
    /// Replaces a part of a texture that was made from an image.
    void paste(const Image& part, int x, int y);
    /// How many times a part was replaced: what was drawn of it before may look otherwise now.
    [[nodiscard]] std::uint64_t pastes() const { return pastes_; }
    /// Whether every pixel of it was opaque when it was uploaded, and has stayed so.
    [[nodiscard]] bool isOpaque() const { return opaque_; }
    /// The largest part of a region (in the file's pixels) whose filtered drawing reads only pixels, those of
    /// the part and a pixel round it, that were opaque when they were uploaded and have stayed so: of the
    /// region itself and those that leave out bands along one side, two sides that meet or all four (as the
    /// clear rims and rounded corners of panels and their pieces do); none if it has none.
    [[nodiscard]] std::optional<Rect> opaqueRoundPart(const Rect& region);
    /// A region of this texture, greyed or blurred.
    [[nodiscard]] SpriteFrame filtered(const Rect& region, Filter filter);

    /// Null if the file is damaged. A renderer that blends premultiplied colours is sent its pixels so.
    [[nodiscard]] const std::shared_ptr<SDL_Texture>& uploadedTo(const std::shared_ptr<SDL_Renderer>& backend,
                                                                 bool premultiplied);
    /// Uploads pixels that were decoded ahead, before they are drawn; until they are, they still await it.
    /// Like any upload, it lets go of the pixels, which are read again if they are wanted.
    void uploadAhead(const std::shared_ptr<SDL_Renderer>& backend, bool premultiplied);

private:
    /// Of the opaque parts of `opaqueRoundPart`, the largest in a region of the uploaded pixels (left, top,
    /// right and bottom), or an empty one.
    [[nodiscard]] std::array<int, 4> opaquePart(const std::array<int, 4>& sides) const;

    struct Variant {
        Rect region;
        Filter filter;
        SpriteFrame frame;
    };

    /// At the size that is drawn.
    void decode();
    /// Pixels with straight colours, read anew if they were premultiplied; with all the file's pixels if
    /// asked.
    void decodeStraight(bool whole);
    [[nodiscard]] bool forgetsPixelsOnceUploaded() const;
    void forgetPixelsOnceUploaded();
    /// Copies pixels into the uploaded texture, in the form that its renderer blends.
    void send(const Image& pixels, const SDL_Rect* area);

    std::string path_;
    Size size_;
    float pixelsPerPoint_ = 1;
    /// Of the file's size, for a decoding for drawing.
    float decodedShare_ = 1;
    Image image_;
    bool keepsPixels_ = false;
    bool damaged_ = false;
    const SDL_Renderer* backend_ = nullptr;
    bool premultiplied_ = false;
    bool imagePremultiplied_ = false;
    std::shared_ptr<SDL_Texture> uploaded_;
    bool uploadedAhead_ = false;
    std::uint64_t pastes_ = 0;
    bool opaque_ = false;
    /// Where the uploaded pixels are opaque, unless they are wholly or have been pasted into; and the regions
    /// asked about lately, in its pixels, with the answers.
    OpaqueTexels opaqueTexels_;
    /// Found by `opaqueRoundPart`, in the uploaded pixels: the opaque part, or an empty one.
    std::unordered_map<std::uint64_t, std::array<int, 4>> askedRegions_;
    std::vector<Variant> variants_;
};

} // namespace quillomo
