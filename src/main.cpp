/*
 * Builds the desktop game in play, runs it, and turns an exception into a logged message and a
 * failing exit status. The order of play's local variables matters: they are destroyed in reverse,
 * so the app goes before the bridges, and these before the mailbox they were given. Replies wait
 * in that mailbox until a frame delivers them.
 */
#include "app/AppEnvironment.h"
#include "app/MyApp.h"
#include "base/Log.h"
#include "base/RandomGenerator.h"
#include "config.h"
#include "native/desktop/DesktopCommunityBridge.h"
#include "native/desktop/DesktopExchangeBridge.h"
#include "native/desktop/DesktopPlatformBridge.h"
#include "platform/audio/Audio.h"
#include "platform/io/Files.h"
#include "platform/io/Http.h"
#include "platform/io/Mailbox.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Director.h"
#include "platform/window/Window.h"

#include <array>
#include <cstdlib>
#include <stdexcept>

namespace quillomo {
namespace {

// DEBUG 1 selects Info. As this is a constant expression, an index outside 0..2 does not compile.
constexpr LogLevel LOWEST_LOGGED =
    std::array{LogLevel::Error, LogLevel::Info, LogLevel::Debug}[config::DEBUG];

void play() {
    Director director(MyApp::canvas());
    Window window(director, {.title = std::string(config::GAME_NAME)});

    const auto folder = writableFolder(config::GAME_NAME);
    // Checked here because the bridges and the app below dereference it.
    if (!folder)
        throw std::runtime_error("there is no folder to save in");

    const SystemClock clock;
    SeededGenerator random;
    Mailbox mailbox;
    const auto audio = openAudio();
    const auto http = openHttp(mailbox);
    DesktopPlatformBridge platformBridge(director, mailbox, *folder);
    DesktopExchangeBridge exchangeBridge(director.resources(), mailbox, clock, *folder);
    DesktopCommunityBridge communityBridge(mailbox, *folder);

    MyApp app({.appFolder = executableFolder(),
               .writableFolder = *folder,
               .director = director,
               .audio = *audio,
               .clock = clock,
               .random = random,
               .mailbox = mailbox,
               .http = *http,
               .platformBridge = platformBridge,
               .exchangeBridge = exchangeBridge,
               .communityBridge = communityBridge});
    app.run();

    if (const auto icon = director.resources().find("icon.png"))
        window.setIcon(*icon);
    window.run({.beforeStep = [&] { mailbox.deliver(); },
                .focusLost = [&] { platformBridge.notify(NativeCallback::FOCUS_LOST); }});
    // A purchase of the very last frame is still granted.
    mailbox.deliver();
    // Comes after the last delivery, so that waiting replies are handled before the news of
    // closing.
    platformBridge.notify(NativeCallback::CLOSING);
}

} // namespace
} // namespace quillomo

int main() {
    using namespace quillomo;

    // Stands outside the try block, so that it still serves the handler after play has unwound. It
    // covers this thread only.
    const ScopedLogSink console(consoleSink(LOWEST_LOGGED));
    try {
        play();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        logError("{} cannot run: {}", config::GAME_NAME, failure.what());
        return EXIT_FAILURE;
    }
}
