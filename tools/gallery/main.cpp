/*
 * Turns a command line into pictures of the game's screens, or into a list of their names. The
 * request is parsed first, its names are expanded into registered screens, and these are then
 * visited one after another, each with a harness of its own. What a visit throws or logs as an
 * error is printed and makes the exit status a failure, but the remaining screens are still
 * visited. A bad request or an unknown name ends the run before the first visit.
 */
#include "gallery/Gallery.h"
#include "gallery/Request.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace quillomo {
namespace {

using Mode = GalleryRequest::Mode;

constexpr int STRIP_COLUMNS = 4;
constexpr int EXIT_USAGE = 2;

// Lays the frames out left to right, then top to bottom. For a strip of 6 there are 4 columns and
// (6 + 3) / 4 = 2 rows, and frame 5 lands in column 1 of row 1. The strip must be at least 1,
// because columns is a divisor.
Image film(AppHarness& app, const GalleryRequest& request) {
    const auto width = static_cast<int>(request.size.width);
    const auto height = static_cast<int>(request.size.height);
    const int columns = std::min(request.strip, STRIP_COLUMNS);
    Image strip(width * columns, height * ((request.strip + columns - 1) / columns));
    for (int i = 0; i < request.strip; ++i) {
        // The first frame shows the moment that visit has already reached; request.every only
        // separates the later ones.
        app.step(i == 0 ? 0 : request.every);
        strip.paste(app.capture(), i % columns * width, i / columns * height);
    }
    return strip;
}

void draw(AppHarness& app, const std::string& name, const GalleryRequest& request) {
    std::filesystem::create_directories(request.folder);
    const std::string path = fmt::format("{}/{}.png", request.folder, name);
    if (!film(app, request).savePng(path))
        throw std::runtime_error("cannot write " + path);
    fmt::print("{}\n", path);
}

/// What went wrong.
std::vector<std::string> visit(Gallery::Screen screen, const GalleryRequest& request) {
    try {
        // Drawing takes the requested size as it is. The other case keeps only its proportions:
        // the width is scaled to match a height of CONFIG_SCREEN_HEIGHT. The screen is a copy, so
        // the change ends with this visit.
        if (request.mode == Mode::Draw)
            screen.options.window = request.size;
        else
            screen.options.width = request.size.width / request.size.height * config::CONFIG_SCREEN_HEIGHT;
        AppHarness app(screen.options);
        screen.stage(app);
        app.step(request.frame);
        if (request.mode == Mode::Draw)
            draw(app, screen.name, request);
        // Logged errors are returned even when the picture was written, so a screen can both print
        // its path and fail.
        return app.log.errors();
    } catch (const std::exception& failure) {
        return {failure.what()};
    }
}

// Keeps the order of the names. One name may match several screens, and a screen matched by two
// names is visited twice.
std::vector<Gallery::Screen> select(const std::vector<std::string>& names) {
    Gallery gallery;
    addAllScreens(gallery);
    std::vector<Gallery::Screen> screens;
    for (const std::string& name : names) {
        const auto found = gallery.matching(name);
        if (found.empty())
            throw std::invalid_argument(fmt::format("no screen is named \"{}\"", name));
        screens.insert(screens.end(), found.begin(), found.end());
    }
    return screens;
}

int serve(const GalleryRequest& request) {
    int status = EXIT_SUCCESS;
    for (const Gallery::Screen& screen : select(request.names)) {
        if (request.mode == Mode::List) {
            fmt::print("{}\n", screen.name);
            continue;
        }
        for (const std::string& fault : visit(screen, request)) {
            fmt::print(stderr, "{}: {}\n", screen.name, fault);
            status = EXIT_FAILURE;
        }
    }
    return status;
}

} // namespace
} // namespace quillomo

int main(int argc, char** argv) {
    using namespace quillomo;

    try {
        return serve(GalleryRequest::parse(std::vector<std::string>(argv + 1, argv + argc)));
    } catch (const std::invalid_argument& mistake) {
        fmt::print(stderr, "gallery: {}\n\n{}", mistake.what(), GALLERY_USAGE);
        return EXIT_USAGE;
    }
}
