#pragma once

#include "platform/graphics/ChangedAreas.h"

#include <memory>
#include <span>

struct SDL_Renderer;
struct SDL_Window;

namespace quillomo {

/// An accelerated backend's output that holds each frame until the next is drawn over it, so that a frame
/// need be drawn and shown only where it changed. Where the rasteriser runs on the processor, drawing the
/// whole window again costs most of a frame. Two kinds of window keep it: one drawn offscreen, whose surface
/// is a buffer that presenting leaves alone, and one on X11 drawn by Mesa's software rasteriser, whose back
/// buffer is then copied to the window in parts and never swapped.
class KeptOutput {
public:
    virtual ~KeptOutput() = default;

    /// Null where the output is not kept, or is drawn by a GPU. Call it once the backend is made.
    [[nodiscard]] static std::unique_ptr<KeptOutput> of(SDL_Window* window, SDL_Renderer* backend);

    /// Shows these areas of the output, in pixels from its top left, once what was sent to the backend is
    /// drawn, and says whether the output still holds the frame. If not, the next is to be drawn whole.
    virtual bool present(SDL_Renderer* backend, std::span<const PixelArea> areas) = 0;
    /// The window's size changed.
    virtual void resized() {}
};

} // namespace quillomo
