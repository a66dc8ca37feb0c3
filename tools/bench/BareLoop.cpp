/*
 * Draws one fixed scene with SDL alone, a background under a full grid of balls, as a yardstick
 * for the game's own frames. The constructor opens an unseen window, loads the pictures and works
 * out all triangles once, so that a frame costs nothing but drawing. A separate function waits
 * until the drawing is really done, which a timing needs.
 */
#include "bench/BareLoop.h"

#include "app/rules/field/FieldGeometry.h"
#include "platform/io/Files.h"
#include "platform/window/Window.h"

#include <SDL_image.h>

#include <stdexcept>
#include <string>

namespace quillomo {
namespace {

constexpr int ROWS = 15;

// Passes a pointer through, or throws with SDL's own message if it is null, so it must directly
// wrap the SDL call.
template <typename T>
T* required(T* made) {
    if (made == nullptr)
        throw std::runtime_error(SDL_GetError());
    return made;
}

} // namespace

BareLoop::BareLoop(int width, int height) {
    // SDL picks its video driver in `SDL_Init`, so the hint has to come first. The override also
    // beats a choice made in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // The same renderer as the game's, drawing pictures alike. The game fills with fewer of Mesa's rasteriser
    // threads than it would take by itself, to spare the processor in light frames; the bare loop keeps them
    // all, and so stands for the fastest that such a frame is drawn here.
    preferGeneralSoftwareShading();
    // Null if no driver was asked for, which counts as not being the software one.
    const char* const chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    presentSoftwareFramesDirectly(chosen && SDL_strcasecmp(chosen, "software") == 0);
    SDL_Init(SDL_INIT_VIDEO);
    window_ = required(SDL_CreateWindow("", 0, 0, width, height, 0));
    renderer_ = required(SDL_CreateRenderer(window_, -1, 0));
    background_ = load("GameStartScene/gameStateBg.png");
    ball_ = load("rollBgEffect_1.png");
    for (int column = 1; column <= WIDTH; ++column) {
        for (int row = 1; row <= ROWS; ++row) {
            // The field's y grows upwards and the screen's downwards. With a height of 600, a
            // centre at 100 and a radius of 20, the top edge is at 600 - 100 - 20 = 480.
            const FieldPoint centre = getGroundBallPos({column, row});
            addBall(static_cast<float>(centre.x - BALL_RADIUS),
                    static_cast<float>(height - centre.y - BALL_RADIUS));
        }
    }
}

BareLoop::~BareLoop() {
    // This frees the renderer's textures too, so they are not destroyed one by one. It goes before
    // the window that it draws to.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

SDL_Texture* BareLoop::load(const char* name) const {
    SDL_Texture* texture =
        required(IMG_LoadTexture(renderer_, (executableFolder() + "/res/" + name).c_str()));
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

void BareLoop::addBall(float left, float top) {
    // Two triangles share the diagonal from corner 0 to 2. The indices go in before the vertices,
    // while the size is still the number of the ball's first corner: the second ball gets 4, 5, 6,
    // 4, 6, 7.
    for (const int corner : {0, 1, 2, 0, 2, 3})
        indices_.push_back(static_cast<int>(vertices_.size()) + corner);
    // Clockwise from the top left. Each corner doubles as the texture coordinate, so the picture
    // fills the square.
    for (const SDL_FPoint at : {SDL_FPoint{0, 0}, {1, 0}, {1, 1}, {0, 1}})
        vertices_.push_back(
            {{left + at.x * BALL_DIAMETER, top + at.y * BALL_DIAMETER}, {255, 255, 255, 255}, at});
}

void BareLoop::drawFrame() {
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, background_, nullptr, nullptr);
    // All balls share a texture and go out in a single call.
    SDL_RenderGeometry(renderer_, ball_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    SDL_RenderPresent(renderer_);
}

void awaitDrawing() {
    // Window ids start at 1, and the lowest one in use is taken. Some window with a renderer must
    // be open, or the search would not end.
    Uint32 id = 1;
    while (SDL_GetWindowFromID(id) == nullptr)
        ++id;
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    // Reading even one pixel back makes SDL carry out the queued commands and wait for their
    // result. The pixel itself is not used.
    SDL_RenderReadPixels(SDL_GetRenderer(SDL_GetWindowFromID(id)), &corner, SDL_PIXELFORMAT_RGBA32, &pixel,
                         sizeof pixel);
}

} // namespace quillomo
