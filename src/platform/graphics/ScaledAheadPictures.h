#pragma once

#include "platform/Geometry.h"
#include "platform/graphics/Vertex.h"

#include <SDL_rect.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace quillomo {

/// SDL's software backend draws a picture that it scales past the edge of the output by first scaling it
/// whole, unblended, into a picture of that size, every time. These are such pictures, scaled once the same
/// way and kept while they are drawn now and then.
class ScaledAheadPictures {
public:
    /// Unless told not to, pictures are scaled ahead.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// Whether the shape, four corners in pixels, would be drawn from a picture scaled ahead.
    [[nodiscard]] bool scalesAhead(const Vertex* corners, Size output) const;
    /// A shape that is drawn again inside a part of the clip that it was drawn with. SDL scales a picture
    /// that its clip cuts from where the clip starts, so there it shows other pixels of the picture than when
    /// it is drawn whole; scaled ahead whole and copied, it shows the same.
    struct Cut {
        SDL_Rect whole;
        SDL_Rect drawn;
    };
    /// The picture scaled ahead that stands for a shape drawn with this texture, as it was when it had been
    /// pasted into so often, if the backend would scale it whole for each drawing, or if it is cut short;
    /// made now if need be, with the backend drawing into the output again afterwards.
    SDL_Texture* pictureFor(const std::shared_ptr<SDL_Renderer>& backend,
                            const std::shared_ptr<SDL_Texture>& texture, std::uint64_t pastes,
                            const Vertex* corners, Size output, const Cut* cut = nullptr);
    /// Whether the shape, cut short so, has a picture scaled ahead, or was drawn so in the frame before: a
    /// picture drawn at one scale frame after frame is worth scaling once, and one whose size changes from
    /// frame to frame, as a spark's, is not. Notes the shape for the next frame.
    [[nodiscard]] bool isSteady(const std::shared_ptr<SDL_Texture>& texture, std::uint64_t pastes,
                                const Vertex* corners, Size output, const Cut* cut);
    /// A frame that is drawn only where it changed holds the shape, whether or not an area drawn again meets
    /// it: the picture scaled ahead for it is still in use.
    void noteShown(const std::shared_ptr<SDL_Texture>& texture, std::uint64_t pastes, const Vertex* corners,
                   Size output);
    /// Lets go of those not drawn for a while, and of those drawn in one frame alone once one goes by without
    /// them.
    void endFrame();
    void clear() {
        pictures_.clear();
        asked_.clear();
        askedBefore_.clear();
    }
    [[nodiscard]] std::size_t size() const { return pictures_.size(); }

private:
    /// A part of a picture scaled to the size at which it is drawn.
    struct Picture {
        std::shared_ptr<SDL_Texture> source;
        std::uint64_t pastes = 0;
        std::array<float, 4> region{};
        int width = 0;
        int height = 0;
        std::shared_ptr<SDL_Texture> scaled;
        int framesUnused = 0;
        /// Whether it was drawn in a frame after the one that made it.
        bool drawnAgain = false;
    };

    /// A shape asked about by `isSteady`. Its texture is only compared: one freed and made again at its
    /// address is at worst scaled ahead.
    struct Asked {
        const SDL_Texture* texture = nullptr;
        std::uint64_t pastes = 0;
        std::array<float, 4> region{};
        int width = 0;
        int height = 0;

        bool operator==(const Asked&) const = default;
    };

    [[nodiscard]] static std::array<float, 4> regionOf(const Vertex* corners);
    [[nodiscard]] Picture* find(const std::shared_ptr<SDL_Texture>& texture, std::uint64_t pastes,
                                const std::array<float, 4>& region, const SDL_Rect& placed);
    static void noteInUse(Picture& picture);

    bool enabled_ = true;
    std::vector<Picture> pictures_;
    /// Those asked about in this frame and in the one before.
    std::vector<Asked> asked_;
    std::vector<Asked> askedBefore_;
};

} // namespace quillomo
