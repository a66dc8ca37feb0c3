#include "platform/window/Window.h"

#include "base/Log.h"
#include "platform/graphics/PictureGathering.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Surface.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Director.h"
#include "platform/scene/ErrorHook.h"
#include "platform/scene/InputDispatcher.h"
#include "platform/scene/Scene.h"
#include "platform/window/DriverPreload.h"
#include "platform/window/KeptOutput.h"

#include <SDL.h>
#include <malloc.h>
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>

namespace quillomo {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Clock::duration STEP = std::chrono::nanoseconds(std::chrono::seconds(1)) / STEPS_PER_SECOND;
/// After a longer stall, the rest of the time is dropped.
constexpr int MOST_STEPS_A_FRAME = 5;
/// Leaves room for the title bar.
constexpr float SHARE_OF_SCREEN = 0.92F;
constexpr float SMALLEST_SCALE = 0.25F;
constexpr int LARGE_BLOCK_BYTES = 256 * 1024;
/// How much freed memory the allocator keeps at the top of its heap. Mesa's rasteriser takes the room it bins
/// a frame's shapes in 64 KB at a time and gives it back once the frame is filled; with the allocator's own
/// figure, 128 KB, that room went back to the system each frame and faulted in again in the next.
constexpr int KEPT_TOP_BYTES = 2 * 1024 * 1024;

[[noreturn]] void fail(const std::string& what) {
    throw WindowError(what + ": " + SDL_GetError());
}

/// How many threads Mesa's software rasteriser fills with at most, unless the player has said. Each frame
/// wakes every one of them, whatever it fills: a menu that only sparkles spent a quarter of its processor on
/// that with fifteen, while eight still fill the busiest frames of play well inside a frame's time.
constexpr int MOST_RASTERISER_THREADS = 8;

/// The cores that the game may run on, which the player may have narrowed.
int usableCores() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    return sched_getaffinity(0, sizeof cores, &cores) == 0 ? std::max(1, CPU_COUNT(&cores))
                                                           : SDL_GetCPUCount();
}

void limitSoftwareRasteriserThreads() {
    const int threads = std::min(usableCores(), MOST_RASTERISER_THREADS);
    SDL_setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

std::shared_ptr<void> startVideo(bool offscreen) {
    preferGeneralSoftwareShading();
    limitSoftwareRasteriserThreads();
    // Without its runtime folder, the Wayland library prints a complaint of its own.
    const char* const onScreen = SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland" : "x11";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : onScreen,
                            offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // An input method shows its own list of candidates; the text that it has not yet committed is drawn in
    // the box.
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // A tool that draws into memory polls no events, and must still end on an interrupt.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("There is no display to show the game on");
    return {nullptr, [](void*) { SDL_QuitSubSystem(SDL_INIT_VIDEO); }};
}

Size fittedToScreen(const CanvasLimits& canvas) {
    SDL_Rect usable{};
    float scale = 1;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
        scale = SHARE_OF_SCREEN * std::min(static_cast<float>(usable.w) / canvas.width,
                                           static_cast<float>(usable.h) / canvas.height);
    return {std::round(canvas.width * scale), std::round(canvas.height * scale)};
}

Uint32 rendererFlags(WindowOptions::Drawing drawing) {
    if (drawing == WindowOptions::Drawing::Best)
        return 0;
    return drawing == WindowOptions::Drawing::Software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
}

void handleKey(const SDL_KeyboardEvent& event, InputDispatcher& input) {
    const SDL_Keycode key = event.keysym.sym;
    if (key == SDLK_BACKSPACE)
        input.type({TextEvent::Kind::Backspace});
    else if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
        input.type({TextEvent::Kind::Finish});
    else if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && !event.repeat)
        input.pressKey(Key::Back);
    else if ((key == SDLK_MENU || key == SDLK_APPLICATION) && !event.repeat)
        input.pressKey(Key::Menu);
}

/// SDL reports a finger as the mouse, too. No touch begins on the black bars, which hide whatever waits
/// beyond the edge of the canvas.
void handleButton(const SDL_MouseButtonEvent& event, const Transform& toCanvas, Size canvas,
                  InputDispatcher& input) {
    if (event.button != SDL_BUTTON_LEFT)
        return;
    const Vec2 point = toCanvas.apply(Vec2(event.x, event.y));
    if (event.type == SDL_MOUSEBUTTONUP)
        input.release(point);
    else if (Rect(canvas).contains(point))
        input.press(point);
}

void handleInput(const SDL_Event& event, const Transform& toCanvas, Size canvas, InputDispatcher& input) {
    if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP)
        handleButton(event.button, toCanvas, canvas, input);
    else if (event.type == SDL_MOUSEMOTION && (event.motion.state & SDL_BUTTON_LMASK))
        input.move(toCanvas.apply(Vec2(event.motion.x, event.motion.y)));
    else if (event.type == SDL_KEYDOWN)
        handleKey(event.key, input);
    else if (event.type == SDL_TEXTINPUT)
        input.type({TextEvent::Kind::Insert, event.text.text});
    else if (event.type == SDL_TEXTEDITING)
        input.type({TextEvent::Kind::Compose, event.edit.text});
}

void call(const Callback& hook) {
    if (hook)
        runGuarded(hook);
}

} // namespace

Window::Window(Director& director, const WindowOptions& options)
    : director_(director), drawing_(options.drawing) {
    // Left to itself, the allocator keeps the memory of freed pictures from the system.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
    mallopt(M_TRIM_THRESHOLD, KEPT_TOP_BYTES);

    // Each deleter holds what must outlive its object: textures may keep the renderer after the window is
    // gone.
    const std::shared_ptr<void> video = startVideo(options.offscreen);
    if (!drawsInSoftware()) {
        PictureGathering::startThreadsAhead();
        driverLoading_ = preloadDriver();
    }
    const CanvasLimits& limits = director.canvas();
    const Size size = options.size.isEmpty() ? fittedToScreen(limits) : options.size;
    SDL_Window* window = SDL_CreateWindow(
        options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
        static_cast<int>(size.height), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        fail("The game's window cannot be opened");
    window_.reset(window, [video](SDL_Window* old) { SDL_DestroyWindow(old); });
    if (!options.offscreen)
        SDL_SetWindowMinimumSize(window, static_cast<int>(limits.minWidth * SMALLEST_SCALE),
                                 static_cast<int>(limits.height * SMALLEST_SCALE));

    // The backend takes a while to start, so it is started once the first frame is under way.
    SDL_StopTextInput();
    offerWidth();
}

Window::~Window() {
    SDL_HideWindow(window_.get());
}

void Window::setIcon(const std::string& path) {
    if (const std::optional<Image> icon = Image::load(path))
        SDL_SetWindowIcon(window_.get(), surfaceOver(*icon).get());
    else
        logError("Cannot use the resource {}", path);
}

void Window::run(const WindowHooks& hooks) {
    director_.resources().setDecodesAhead(true);
    Clock::time_point due = Clock::now();
    while (!director_.isQuitRequested()) {
        due = std::max(due, Clock::now() - (MOST_STEPS_A_FRAME - 1) * STEP);
        pollEvents(hooks);
        for (const Clock::time_point now = Clock::now(); due <= now && !director_.isQuitRequested();
             due += STEP) {
            call(hooks.beforeStep);
            director_.step();
        }
        followTextFocus();
        const bool visible =
            !(SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
        if (visible)
            presentIfChanged();
        std::this_thread::sleep_until(due);
    }
}

std::uint64_t Window::sceneRevision() const {
    const Scene* scene = director_.runningScene();
    return scene ? scene->revision() : 0;
}

bool Window::isFrameDue() const {
    return shownRevision_ != sceneRevision();
}

void Window::present() {
    // Read before drawing: what a drawing itself changes is drawn in the next frame.
    const std::uint64_t drawn = sceneRevision();
    drawFrame();
    const std::optional<std::vector<PixelArea>> areas = renderer_->redrawnAreas();
    bool drawnAnew = false;
    if (keptOutput_) {
        // A frame that a capture drew, and the window has not shown, is shown whole.
        const Size output = renderer_->outputSize();
        const std::vector whole{
            PixelArea{0, 0, static_cast<int>(output.width), static_cast<int>(output.height)}};
        if (!keptOutput_->present(backend_.get(), areas && !capturedUnshown_ ? *areas : whole))
            drawnAnew = true;
    } else if (areas && !capturedUnshown_) {
        // Only they are sent to the screen.
        SDL_RenderFlush(backend_.get());
        std::vector<SDL_Rect> rects;
        for (const PixelArea& area : *areas)
            rects.push_back({area.x, area.y, area.w, area.h});
        if (!rects.empty())
            SDL_UpdateWindowSurfaceRects(window_.get(), rects.data(), static_cast<int>(rects.size()));
    } else {
        SDL_RenderPresent(backend_.get());
    }
    shownRevision_ = drawn;
    capturedUnshown_ = false;
    if (drawnAnew)
        forgetShownFrame();
    ++framesPresented_;
    // A picture that arrived is uploaded ahead of its first drawing, while an accelerated backend draws.
    if (const std::shared_ptr<Texture> arrived = director_.resources().nextToUploadAhead())
        renderer_->uploadAhead(*arrived);
}

bool Window::presentIfChanged() {
    if (isFrameDue()) {
        present();
        return true;
    }
    // The time that a frame would have taken is free for it.
    if (const std::shared_ptr<Texture> arrived = director_.resources().nextToUploadAhead();
        arrived && renderer_)
        renderer_->uploadAhead(*arrived);
    return false;
}

Image Window::capture() {
    drawFrame();
    capturedUnshown_ = true;
    return renderer_->readFrame();
}

int Window::drawCalls() const {
    return renderer_ ? renderer_->drawCalls() : 0;
}

void Window::drawFrame() {
    // Nothing is decoded ahead of the first frame, so it decodes what it shows side by side, while the
    // backend starts. Later frames meet fewer pictures, and decoding several at once would raise the peak of
    // memory.
    if (!backend_) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSizeInPixels(window_.get(), &width, &height);
        // A guess: a software backend blends only straight colours, which are decoded again if need be.
        renderer_ =
            std::make_unique<Renderer>(Size(width, height), drawing_ != WindowOptions::Drawing::Software);
        renderer_->beginFrame(canvas(), true);
        runGuarded([this] { director_.draw(*renderer_); });
        startBackend();
        renderer_->decodeGathered();
    }
    renderer_->beginFrame(canvas());
    runGuarded([this] { director_.draw(*renderer_); });
    renderer_->endFrame();
}

bool Window::drawsInSoftware() const {
    const char* const chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return drawing_ == WindowOptions::Drawing::Software ||
           (chosen && SDL_strcasecmp(chosen, "software") == 0);
}

void Window::startBackend() {
    presentSoftwareFramesDirectly(drawsInSoftware());
    if (driverLoading_.joinable())
        driverLoading_.join();
    SDL_Renderer* backend = SDL_CreateRenderer(window_.get(), -1, rendererFlags(drawing_));
    if (!backend)
        fail("Nothing can draw in the game's window");
    backend_.reset(backend, [keptWindow = window_](SDL_Renderer* old) { SDL_DestroyRenderer(old); });
    renderer_->setBackend(backend_);
    keptOutput_ = KeptOutput::of(window_.get(), backend);
    renderer_->setOutputKept(keptOutput_ != nullptr);
}

void Window::offerWidth() {
    const Size size = windowSize();
    director_.setAvailableWidth(director_.canvas().height * size.width / size.height);
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(window_.get(), &width, &height);
    const Size shown = director_.visibleSize();
    director_.resources().setShownPixelsPerPoint(
        std::min(static_cast<float>(width) / shown.width, static_cast<float>(height) / shown.height));
}

void Window::pollEvents(const WindowHooks& hooks) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            director_.requestQuit();
            return;
        }
        if (event.type != SDL_WINDOWEVENT) {
            handleInput(event, canvasToWindow().inverse(), canvas(), director_.input());
        } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            if (keptOutput_)
                keptOutput_->resized();
            offerWidth();
            forgetShownFrame();
        } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                   event.window.event == SDL_WINDOWEVENT_RESTORED ||
                   event.window.event == SDL_WINDOWEVENT_SHOWN) {
            forgetShownFrame();
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            director_.input().cancelTouch();
            call(hooks.focusLost);
        }
    }
}

void Window::forgetShownFrame() {
    shownRevision_.reset();
    if (renderer_)
        renderer_->forgetDrawnFrame();
}

void Window::followTextFocus() {
    const Node* focus = director_.input().textFocus();
    if (focus == nullptr) {
        if (SDL_IsTextInputActive())
            SDL_StopTextInput();
        textArea_.reset();
        return;
    }
    // The input method puts its candidates by the box, which may be another one, or have moved.
    if (const Rect area = canvasToWindow().apply(focus->worldBounds()); area != textArea_) {
        const SDL_Rect pixels = toSdl(area);
        SDL_SetTextInputRect(&pixels);
        textArea_ = area;
    }
    if (!SDL_IsTextInputActive())
        SDL_StartTextInput();
}

Size Window::canvas() const {
    const Scene* scene = director_.runningScene();
    return scene ? scene->size() : director_.visibleSize();
}

Size Window::windowSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {std::max(width, 1), std::max(height, 1)};
}

Transform Window::canvasToWindow() const {
    const Size window = windowSize();
    const float scale = std::min(window.width / canvas().width, window.height / canvas().height);
    return {window.centre(), {scale, -scale}, 0, canvas().centre()};
}

void preferGeneralSoftwareShading() {
    SDL_setenv("LP_PERF", "no_linear", 0);
}

void presentSoftwareFramesDirectly(bool software) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, software ? "0" : nullptr);
}

void setClipboardText(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_SetClipboardText(text.c_str());
}

} // namespace quillomo
