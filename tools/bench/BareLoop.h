#pragma once

#include <SDL.h>

#include <vector>

namespace quillomo {

/// The least that a game like this must do: one background, and 165 balls in one call, on plain SDL.
class BareLoop {
public:
    BareLoop(int width, int height);
    ~BareLoop();
    BareLoop(const BareLoop&) = delete;
    BareLoop& operator=(const BareLoop&) = delete;

    void drawFrame();

private:
    [[nodiscard]] SDL_Texture* load(const char* name) const;
    void addBall(float left, float top);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* background_ = nullptr;
    SDL_Texture* ball_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

/// Returns when the process's first window, whoever opened it, has really drawn all it was asked to.
void awaitDrawing();

} // namespace quillomo
