#include "app/scenes/loading/MiddleExScene.h"
#include "app/scenes/loading/StartScene.h"
#include "gallery/Gallery.h"

namespace quillomo {

namespace {

void awaitPlayButton(AppHarness& app) {
    app.waitUntil([&app] { return app.hasPicture("title_playBtn.png"); });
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
    gallery.add("title-transition", [](AppHarness& app) {
        BackMainScene(app.services(), [] {});
        app.wait(0.4);
    });
}

} // namespace quillomo
