#pragma once

#include "platform/Geometry.h"
#include "platform/graphics/Image.h"
#include "platform/scene/Task.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

struct SDL_Renderer;
struct SDL_Window;

namespace quillomo {

class Director;
class KeptOutput;
class Renderer;

/// There is no display, or nothing on it can draw. The message is one line for the player.
struct WindowError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    /// `Best` is the accelerated renderer where there is one.
    enum class Drawing { Best, Accelerated, Software };

    std::string title;
    /// In pixels. When empty, the design canvas fitted to the usable screen.
    Size size;
    /// Draws into memory, with no display: for tools and tests.
    bool offscreen = false;
    Drawing drawing = Drawing::Best;
};

struct WindowHooks {
    Callback beforeStep;
    Callback focusLost;
};

/// Shows a director's running scene and feeds it the player's input.
class Window {
public:
    /// Throws `WindowError`. Scenes made from now on are laid out for this window's shape.
    Window(Director& director, const WindowOptions& options);
    ~Window();

    void setIcon(const std::string& path);

    /// Runs the game at 60 steps a second until the window is closed or the director is asked to quit,
    /// showing frames as `presentIfChanged` does.
    void run(const WindowHooks& hooks);

    /// Draws the running scene and shows it. The first time, throws `WindowError` if nothing can draw.
    void present();
    /// Presents a frame only if the running scene has changed since the last one shown, or the window needs
    /// it drawn again, and says whether it did. Otherwise it uploads a picture that was decoded ahead.
    bool presentIfChanged();
    /// Draws the running scene and returns its pixels; the first time, likewise.
    [[nodiscard]] Image capture();
    /// Of the last frame drawn.
    [[nodiscard]] int drawCalls() const;
    /// How many frames have been shown.
    [[nodiscard]] std::int64_t framesPresented() const { return framesPresented_; }

private:
    void drawFrame();
    /// Whether what the window shows is no longer what the running scene would draw.
    [[nodiscard]] bool isFrameDue() const;
    /// That of the running scene; 0 without one.
    [[nodiscard]] std::uint64_t sceneRevision() const;
    /// Whether SDL's software renderer was asked for.
    [[nodiscard]] bool drawsInSoftware() const;
    /// Throws `WindowError`.
    void startBackend();
    void offerWidth();
    /// The window must be drawn whole again.
    void forgetShownFrame();
    void pollEvents(const WindowHooks& hooks);
    void followTextFocus();
    [[nodiscard]] Size canvas() const;
    [[nodiscard]] Size windowSize() const;
    [[nodiscard]] Transform canvasToWindow() const;

    Director& director_;
    std::shared_ptr<SDL_Window> window_;
    std::shared_ptr<SDL_Renderer> backend_;
    std::unique_ptr<Renderer> renderer_;
    WindowOptions::Drawing drawing_;
    /// Where the input method was last told that text is entered.
    std::optional<Rect> textArea_;
    /// The revision of the scene that the last frame shown was drawn from, as no two scenes share one. The
    /// window forgets it when it must be drawn anew anyway.
    std::optional<std::uint64_t> shownRevision_;
    std::int64_t framesPresented_ = 0;
    /// Where the backend keeps its output and shows parts of it, if it does.
    std::unique_ptr<KeptOutput> keptOutput_;
    /// Whether a capture drew a frame since the last one shown, so that the window lags behind the output.
    bool capturedUnshown_ = false;
    /// Loads the driver of an accelerated backend while the game sets itself up.
    std::jthread driverLoading_;
};

/// Does nothing without a window.
void setClipboardText(const std::string& text);

/// Mesa's software rasteriser has a shortcut for simple textured shapes that, for pictures drawn scaled and
/// blended as the game draws them, is slower than its general path. Unless the player has chosen its
/// options, it is told to leave the shortcut out; the option (`no_linear`) also has it sample textures
/// nearest, not filtered. Other drivers ignore this. Call it before the first renderer is made.
void preferGeneralSoftwareShading();

/// Left to itself, SDL shows the frames of its software renderer through a texture of OpenGL's, which on a
/// machine without a GPU is emulated and costs more than drawing the frame did, in memory too. Whether the
/// renderer about to be made is the software one: if so, its frames go to the window as they are, unless the
/// player has chosen otherwise.
void presentSoftwareFramesDirectly(bool software);

} // namespace quillomo
