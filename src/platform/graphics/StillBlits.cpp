#include "platform/graphics/StillBlits.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace quillomo {

namespace {

// Those of OpenGL's names that are used here.
using GlEnum = unsigned;
constexpr GlEnum GL_NO_ERROR = 0;
constexpr GlEnum GL_TEXTURE_2D = 0x0DE1;
constexpr GlEnum GL_TEXTURE_BINDING_2D = 0x8069;
constexpr GlEnum GL_NEAREST = 0x2600;
constexpr GlEnum GL_RGBA = 0x1908;
constexpr GlEnum GL_BGRA = 0x80E1;
constexpr GlEnum GL_UNSIGNED_INT_8_8_8_8_REV = 0x8367;
constexpr GlEnum GL_SCISSOR_TEST = 0x0C11;
constexpr GlEnum GL_READ_FRAMEBUFFER = 0x8CA8;
constexpr GlEnum GL_DRAW_FRAMEBUFFER_BINDING = 0x8CA6;
constexpr GlEnum GL_READ_FRAMEBUFFER_BINDING = 0x8CAA;
constexpr GlEnum GL_COLOR_ATTACHMENT0 = 0x8CE0;
constexpr GlEnum GL_FRAMEBUFFER_COMPLETE = 0x8CD5;
constexpr GlEnum GL_COLOR_BUFFER_BIT = 0x4000;
constexpr GlEnum GL_TEXTURE_WIDTH = 0x1000;
constexpr GlEnum GL_TEXTURE_HEIGHT = 0x1001;
constexpr GlEnum GL_PACK_ROW_LENGTH = 0x0D02;
constexpr GlEnum GL_PACK_ALIGNMENT = 0x0D05;
constexpr GlEnum GL_UNPACK_ROW_LENGTH = 0x0CF2;
constexpr GlEnum GL_UNPACK_ALIGNMENT = 0x0CF5;
/// The alignment of rows of four bytes a pixel.
constexpr int WHOLE_PIXELS = 4;

template <typename Function>
bool load(Function& function, const char* name) {
    function = reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
    return function != nullptr;
}

} // namespace

struct StillBlits::Functions {
    void (*bindTexture)(GlEnum, unsigned) = nullptr;
    void (*texImage2D)(GlEnum, int, int, int, int, int, GlEnum, GlEnum, const void*) = nullptr;
    void (*getTexImage)(GlEnum, int, GlEnum, GlEnum, void*) = nullptr;
    void (*pixelStorei)(GlEnum, int) = nullptr;
    void (*genFramebuffers)(int, unsigned*) = nullptr;
    void (*deleteFramebuffers)(int, const unsigned*) = nullptr;
    void (*bindFramebuffer)(GlEnum, unsigned) = nullptr;
    void (*framebufferTexture2D)(GlEnum, GlEnum, GlEnum, unsigned, int) = nullptr;
    GlEnum (*checkFramebufferStatus)(GlEnum) = nullptr;
    void (*blitFramebuffer)(int, int, int, int, int, int, int, int, unsigned, GlEnum) = nullptr;
    void (*getIntegerv)(GlEnum, int*) = nullptr;
    void (*getTexLevelParameteriv)(GlEnum, int, GlEnum, int*) = nullptr;
    unsigned char (*isEnabled)(GlEnum) = nullptr;
    void (*enable)(GlEnum) = nullptr;
    void (*disable)(GlEnum) = nullptr;
    GlEnum (*getError)() = nullptr;
    void (*finish)() = nullptr;

    bool loaded() {
        return load(bindTexture, "glBindTexture") && load(texImage2D, "glTexImage2D") &&
               load(getTexImage, "glGetTexImage") && load(pixelStorei, "glPixelStorei") &&
               load(genFramebuffers, "glGenFramebuffers") &&
               load(deleteFramebuffers, "glDeleteFramebuffers") &&
               load(bindFramebuffer, "glBindFramebuffer") &&
               load(framebufferTexture2D, "glFramebufferTexture2D") &&
               load(checkFramebufferStatus, "glCheckFramebufferStatus") &&
               load(blitFramebuffer, "glBlitFramebuffer") && load(getIntegerv, "glGetIntegerv") &&
               load(getTexLevelParameteriv, "glGetTexLevelParameteriv") && load(isEnabled, "glIsEnabled") &&
               load(enable, "glEnable") && load(disable, "glDisable") && load(getError, "glGetError") &&
               load(finish, "glFinish");
    }
};

std::shared_ptr<StillBlits> StillBlits::of(const std::shared_ptr<SDL_Renderer>& backend) {
    SDL_RendererInfo info{};
    if (!backend || SDL_GetRendererInfo(backend.get(), &info) != 0 || std::string_view(info.name) != "opengl")
        return nullptr;
    SDL_Window* const window = SDL_RenderGetWindow(backend.get());
    void* const context = SDL_GL_GetCurrentContext();
    auto gl = std::make_unique<Functions>();
    if (window == nullptr || context == nullptr || SDL_GL_GetCurrentWindow() != window || !gl->loaded())
        return nullptr;
    return std::shared_ptr<StillBlits>(new StillBlits(backend, context, std::move(gl)));
}

StillBlits::StillBlits(std::shared_ptr<SDL_Renderer> backend, void* context, std::unique_ptr<Functions> gl)
    : backend_(std::move(backend)), window_(SDL_RenderGetWindow(backend_.get())), context_(context),
      gl_(std::move(gl)) {}

StillBlits::~StillBlits() = default;

bool StillBlits::begin() {
    SDL_RenderFlush(backend_.get());
    if (SDL_GL_GetCurrentContext() != context_ && SDL_GL_MakeCurrent(window_, context_) != 0)
        return false;
    while (gl_->getError() != GL_NO_ERROR) {
    }
    int drawn = 0;
    int read = 0;
    gl_->getIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
    gl_->getIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
    return drawn == 0 && read == 0;
}

std::shared_ptr<const BlitPicture> StillBlits::lend(const std::shared_ptr<SDL_Texture>& texture,
                                                    Size output) {
    if (failed_ || !begin())
        return nullptr;
    int bound = 0;
    gl_->getIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    // SDL binds it, and forgets which texture is bound once it unbinds it.
    if (SDL_GL_BindTexture(texture.get(), nullptr, nullptr) != 0)
        return nullptr;
    int name = 0;
    int width = 0;
    int height = 0;
    gl_->getIntegerv(GL_TEXTURE_BINDING_2D, &name);
    gl_->getTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    gl_->getTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    SDL_GL_UnbindTexture(texture.get());
    gl_->bindTexture(GL_TEXTURE_2D, static_cast<unsigned>(bound));
    if (name == 0 || Size(width, height) != output || gl_->getError() != GL_NO_ERROR)
        return nullptr;
    return std::shared_ptr<const BlitPicture>(new BlitPicture(static_cast<unsigned>(name), output, texture));
}

bool StillBlits::copy(const BlitPicture& picture, std::span<const PixelArea> areas) {
    if (failed_ || !begin() || (!picture.laidOut_ && !layOut(picture)) || !blit(picture.texture_, areas))
        failed_ = true;
    return !failed_;
}

bool StillBlits::layOut(const BlitPicture& picture) {
    const auto width = static_cast<int>(picture.size_.width);
    const auto height = static_cast<int>(picture.size_.height);
    // The texels are read in the output's order and laid out again in it, where SDL may have left other rows
    // and alignments for its own uploads.
    struct Store {
        GlEnum name;
        int value;
        int stored = 0;
    };
    std::array stores{Store{GL_PACK_ROW_LENGTH, width}, Store{GL_PACK_ALIGNMENT, WHOLE_PIXELS},
                      Store{GL_UNPACK_ROW_LENGTH, width}, Store{GL_UNPACK_ALIGNMENT, WHOLE_PIXELS}};
    for (Store& store : stores) {
        gl_->getIntegerv(store.name, &store.stored);
        gl_->pixelStorei(store.name, store.value);
    }
    int bound = 0;
    gl_->getIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    gl_->bindTexture(GL_TEXTURE_2D, picture.texture_);
    std::vector<std::uint32_t> texels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    gl_->getTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, texels.data());
    const bool read = gl_->getError() == GL_NO_ERROR;
    // Left unsized, the format follows that of the texels, which is the output's.
    if (read)
        gl_->texImage2D(GL_TEXTURE_2D, 0, static_cast<int>(GL_RGBA), width, height, 0, GL_BGRA,
                        GL_UNSIGNED_INT_8_8_8_8_REV, texels.data());
    gl_->bindTexture(GL_TEXTURE_2D, static_cast<unsigned>(bound));
    for (const Store& store : stores)
        gl_->pixelStorei(store.name, store.stored);
    picture.laidOut_ = read && gl_->getError() == GL_NO_ERROR;
    return picture.laidOut_;
}

bool StillBlits::blit(unsigned texture, std::span<const PixelArea> areas) {
    int outputHeight = 0;
    if (SDL_GetRendererOutputSize(backend_.get(), nullptr, &outputHeight) != 0)
        return false;
    unsigned framebuffer = 0;
    gl_->genFramebuffers(1, &framebuffer);
    gl_->bindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    gl_->framebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    const bool complete = gl_->checkFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        const bool scissors = gl_->isEnabled(GL_SCISSOR_TEST) != 0;
        if (scissors)
            gl_->disable(GL_SCISSOR_TEST);
        // OpenGL counts the output's rows from the bottom and a texture's from its first, while both lie in
        // memory top first; so the rows are turned over in its terms, which copies them as they lie.
        for (const PixelArea& area : areas) {
            const int top = outputHeight - area.y;
            const int bottom = outputHeight - area.y - area.h;
            gl_->blitFramebuffer(area.x, area.y, area.x + area.w, area.y + area.h, area.x, top,
                                 area.x + area.w, bottom, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
        if (scissors)
            gl_->enable(GL_SCISSOR_TEST);
    }
    gl_->bindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    gl_->deleteFramebuffers(1, &framebuffer);
    // Mesa's rasteriser keeps every scene that it has filled, each holding the pictures that it drew, until
    // it fills that scene again, and it makes a new scene for work that comes while all of them are still
    // being filled. Blits that came while it was busy grew that pool, and its idle scenes held on to pictures
    // that the game had let go: the peak of a visit to a level rose by some 25 MB. Waiting for each blit
    // keeps the pool as small as drawing alone does.
    gl_->finish();
    return complete && gl_->getError() == GL_NO_ERROR;
}

} // namespace quillomo
