/*
 * Draws the named animations and particle files into one PNG, a page at a time: an offscreen
 * window shows part of the strip, and each capture is pasted into the film below the last. The
 * film's size is known only when the first strip has been built, so the loop tests its condition
 * at the end. Wrong usage exits with 2, an empty film or a failed save with 1.
 */
#include "filmstrip/FilmStrip.h"
#include "platform/animation/AnimationLibrary.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/window/Window.h"

#include <fmt/core.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace quillomo;

namespace {

constexpr float WIDTH = 1600;
constexpr float PAGE_HEIGHT = 1000;
constexpr int FRAMES = 10;
constexpr int LARGE_FRAMES = 5;

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    // Erased wherever it stands, so that the output's path is always arguments[0].
    const bool isLarge = std::erase(arguments, "--large") > 0;
    if (arguments.size() < 2) {
        fmt::print(stderr, "usage: filmstrip [--large] OUT.png (ANIMATION | FOLDER | PARTICLES.plist)...\n");
        return 2;
    }

    Director director({PAGE_HEIGHT, WIDTH, WIDTH, WIDTH});
    Resources& resources = director.resources();
    resources.setRoot(std::filesystem::read_symlink("/proc/self/exe").parent_path());
    resources.addSearchPath("res");
    resources.setDefaultFont("font/fang.ttf");
    Window window(director, {.size = {WIDTH, PAGE_HEIGHT}, .offscreen = true});

    const auto scene = std::make_shared<Scene>(director);
    director.replaceScene(scene);
    director.step();

    // Free particles stay where they were born, so each page gets a strip that is built in its place.
    AnimationLibrary library(resources);
    Image film;
    int top = 0;
    do {
        scene->removeAllChildren();
        auto& strip = scene->add<FilmStrip>(resources, library, WIDTH, isLarge ? LARGE_FRAMES : FRAMES);
        // Raising the strip by `top` moves its next page into the window: for the second page its
        // origin lies at 1000 + 1000 = 2000.
        strip.setY(PAGE_HEIGHT + static_cast<float>(top));
        for (std::size_t i = 1; i < arguments.size(); ++i)
            strip.addRows(arguments[i]);
        if (top == 0)
            film = Image(static_cast<int>(WIDTH), static_cast<int>(strip.height()));
        film.paste(window.capture(), 0, top);
        top += static_cast<int>(PAGE_HEIGHT);
    } while (top < film.height());
    return !film.isEmpty() && film.savePng(arguments[0]) ? 0 : 1;
}
