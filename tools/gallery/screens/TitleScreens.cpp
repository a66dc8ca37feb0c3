/*
 * Registers the pictures of the title scene on a first and a later launch, the comic, damaged
 * saves and the transition back. The options choose the title and the save before the staging
 * runs; the stagings then wait for a button, a scene or a moment in time.
 */
#include "app/scenes/loading/MiddleExScene.h"
#include "app/scenes/loading/StartScene.h"
#include "gallery/Gallery.h"

#include <filesystem>
#include <functional>

namespace quillomo {

namespace {

void awaitPlayButton(AppHarness& app) {
    app.waitUntil([&app] { return app.hasPicture("title_playBtn.png"); });
}

/// Starts again after `spoil` has made the save unusable, and shows the title with the message about it.
Gallery::Staging restartWith(std::function<void(const TemporaryFolder&)> spoil) {
    return [spoil = std::move(spoil)](AppHarness& app) {
        // The folder is changed while the game is up, and the restart makes it meet the change as
        // it loads.
        spoil(app.folder);
        app.restart();
        app.wait(1);
    };
}

} // namespace

void addTitleScreens(Gallery& gallery) {
    const HarnessOptions firstLaunch{.title = true};
    const HarnessOptions laterLaunch{.title = true, .save = R"({"starScene": true, "isFristPalyAi": false})"};

    gallery.add("title-loading", firstLaunch, [](AppHarness& app) { app.wait(2); });
    gallery.add("title-ready", laterLaunch, awaitPlayButton);
    gallery.add("title-leaving", laterLaunch, [](AppHarness& app) {
        awaitPlayButton(app);
        app.tapPicture("title_playBtn.png");
        app.wait(0.4);
    });
    gallery.add("title-comic", firstLaunch, [](AppHarness& app) {
        app.waitFor<StartScene>();
        app.wait(5.5);
    });
    gallery.add("title-save-unreadable", laterLaunch, restartWith([](const TemporaryFolder& folder) {
                    // The file has to go first, since a directory cannot be created where a file
                    // exists. A directory under that name exists but cannot be read as a file.
                    std::filesystem::remove(folder / ".state.txt");
                    std::filesystem::create_directory(folder / ".state.txt");
                }));
    gallery.add("title-save-unwritable", laterLaunch, restartWith([](const TemporaryFolder& folder) {
                    // On Linux, /dev/full accepts being opened but fails each write for lack of
                    // space, so the save can still be read while writing through this name fails.
                    std::filesystem::create_symlink("/dev/full", folder / ".state.txt.writing");
                }));
    gallery.add("title-transition", [](AppHarness& app) {
        BackMainScene(app.services(), [] {});
        app.wait(0.4);
    });
}

} // namespace quillomo
