#include "platform/window/KeptOutput.h"

#include <SDL.h>

#include <string_view>
#include <utility>

namespace quillomo {
namespace {

template <typename Function>
Function entryPoint(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

using Finish = void (*)();

/// Presenting an offscreen surface shows nothing and leaves its pixels as they are. Each frame is finished as
/// it is presented, as a window on X11 finishes it to copy it to the screen: otherwise Mesa's rasteriser
/// gathers frame after frame until its room for them is full, some 30 MB, and fills them together, frames
/// later.
class OffscreenOutput final : public KeptOutput {
public:
    bool present(SDL_Renderer* backend, std::span<const PixelArea> /*areas*/) override {
        SDL_RenderPresent(backend);
        if (finish_ != nullptr)
            finish_();
        return true;
    }

private:
    Finish finish_ = entryPoint<Finish>("glFinish");
};

// Those of GLX's entry points that are used here, taken from the driver that SDL loaded.
using GlxDisplay = void*;
using GlxContext = void*;
using GlxDrawable = unsigned long;
using GetCurrentDisplay = GlxDisplay (*)();
using GetCurrentDrawable = GlxDrawable (*)();
using GetCurrentContext = GlxContext (*)();
using QueryContext = int (*)(GlxDisplay, GlxContext, int, int*);
using QueryExtensionsString = const char* (*)(GlxDisplay, int);
using CopySubBuffer = void (*)(GlxDisplay, GlxDrawable, int, int, int, int);
using GetString = const unsigned char* (*)(unsigned);
constexpr int GLX_SCREEN = 0x800C;
constexpr unsigned GL_RENDERER = 0x1F01;

bool hasWord(std::string_view list, std::string_view word) {
    for (std::size_t at = list.find(word); at != std::string_view::npos; at = list.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || list[at - 1] == ' ') && (end == list.size() || list[end] == ' '))
            return true;
    }
    return false;
}

/// Whether the rasteriser is one of Mesa's that run on the processor.
bool rasterisesOnProcessor() {
    const auto getString = entryPoint<GetString>("glGetString");
    const auto* const name = getString ? getString(GL_RENDERER) : nullptr;
    if (name == nullptr)
        return false;
    const std::string_view renderer(reinterpret_cast<const char*>(name));
    return renderer.find("llvmpipe") != std::string_view::npos ||
           renderer.find("softpipe") != std::string_view::npos ||
           renderer.find("Software Rasterizer") != std::string_view::npos;
}

/// Through GLX on X11, the back buffer is copied to the window a rectangle at a time, which leaves the back
/// buffer as it was. It is never swapped, since a swap may leave it undefined.
class CopiedBackBuffer final : public KeptOutput {
public:
    CopiedBackBuffer(GlxDisplay display, GlxDrawable drawable, CopySubBuffer copy)
        : display_(display), drawable_(drawable), copy_(copy) {}

    bool present(SDL_Renderer* backend, std::span<const PixelArea> areas) override {
        // Mesa's rasteriser learns the window's new size only from a swap, and until then draws into a back
        // buffer of the old one.
        if (std::exchange(resized_, false)) {
            SDL_RenderPresent(backend);
            return false;
        }
        SDL_RenderFlush(backend);
        int height = 0;
        SDL_GetRendererOutputSize(backend, nullptr, &height);
        // OpenGL counts rows from the bottom.
        for (const PixelArea& area : areas)
            copy_(display_, drawable_, area.x, height - area.y - area.h, area.w, area.h);
        return true;
    }

    void resized() override { resized_ = true; }

private:
    GlxDisplay display_;
    GlxDrawable drawable_;
    CopySubBuffer copy_;
    bool resized_ = false;
};

std::unique_ptr<KeptOutput> copiedBackBuffer() {
    const auto currentDisplay = entryPoint<GetCurrentDisplay>("glXGetCurrentDisplay");
    const auto currentDrawable = entryPoint<GetCurrentDrawable>("glXGetCurrentDrawable");
    const auto currentContext = entryPoint<GetCurrentContext>("glXGetCurrentContext");
    const auto queryContext = entryPoint<QueryContext>("glXQueryContext");
    const auto extensions = entryPoint<QueryExtensionsString>("glXQueryExtensionsString");
    const auto copy = entryPoint<CopySubBuffer>("glXCopySubBufferMESA");
    if (!currentDisplay || !currentDrawable || !currentContext || !queryContext || !extensions || !copy)
        return nullptr;
    GlxDisplay const display = currentDisplay();
    GlxContext const context = currentContext();
    const GlxDrawable drawable = currentDrawable();
    int screen = 0;
    if (display == nullptr || context == nullptr || drawable == 0 ||
        queryContext(display, context, GLX_SCREEN, &screen) != 0)
        return nullptr;
    const char* const supported = extensions(display, screen);
    if (supported == nullptr || !hasWord(supported, "GLX_MESA_copy_sub_buffer") || !rasterisesOnProcessor())
        return nullptr;
    return std::make_unique<CopiedBackBuffer>(display, drawable, copy);
}

} // namespace

std::unique_ptr<KeptOutput> KeptOutput::of(SDL_Window* window, SDL_Renderer* backend) {
    SDL_RendererInfo info{};
    if (window == nullptr || SDL_GetRendererInfo(backend, &info) != 0 ||
        !std::string_view(info.name).starts_with("opengl"))
        return nullptr;
    const std::string_view video = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (video == "offscreen")
        return std::make_unique<OffscreenOutput>();
    if (video == "x11" && std::string_view(info.name) == "opengl" && SDL_GL_GetCurrentWindow() == window)
        return copiedBackBuffer();
    return nullptr;
}

} // namespace quillomo
