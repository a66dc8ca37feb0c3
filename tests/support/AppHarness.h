#pragma once

#include "app/data/DAO.h"
#include "app/modules/Services.h"
#include "platform/graphics/Image.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "support/LogCapture.h"
#include "support/ScriptedNative.h"
#include "support/SteppedClock.h"
#include "support/TemporaryFolder.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace quillomo {

class Window;

/// What was looked or waited for is not there. The message tells what is on the screen instead.
struct HarnessError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct HarnessOptions {
    /// Starts as a player's game does. Otherwise the first scene is an empty one.
    bool title = false;
    /// Otherwise every guide counts as finished.
    bool tutorial = false;
    /// The save record to start with, as JSON: `R"({"Section": [3, 0, -1]})"`.
    std::string save;
    /// A JSON merge patch for the data file: `R"({"init": {"1": {"coin": 0}}})"`.
    std::string tables;
    Settings settings;
    /// The local time at the start, if not that of `SteppedClock`.
    std::optional<DateTime> now;
    NativeScript native;
    /// The visible width in points, when there is no window.
    float width = config::CONFIG_SCREEN_WIDTH;
    /// In pixels. With a size the game draws into an offscreen window, for `capture`.
    Size window;
};

/// The real game in a temporary folder, on a stepped clock and with scripted bridges. Tools use it as it is;
/// tests use `TestApp`, which also fails on a logged error.
class AppHarness {
public:
    using NodeTest = std::function<bool(const Node&)>;

    /// The first scene is running when this returns.
    explicit AppHarness(HarnessOptions options = {});
    ~AppHarness();

    /// Ends the game without a word, as a crash does, and starts it again on the same folder and clock.
    void restart(const Callback& meanwhile = {});

    [[nodiscard]] Services& services() const;
    [[nodiscard]] DAO& dao() const { return services().dao; }
    [[nodiscard]] Director& director() const { return services().director; }
    [[nodiscard]] Scene& scene() const { return *director().runningScene(); }
    [[nodiscard]] RecordedAudio& audio() const;
    /// How often the sound effect of that id was started.
    [[nodiscard]] int timesPlayed(int soundId) const;

    /// Calls back as the native layer does: `notify(NativeCallback::FOCUS_LOST)`.
    void notify(std::string_view name, const std::string& payload = {}) const;
    /// Gives the levels before `level` so many stars, opens that one and locks the rest.
    void reachLevel(int level, int stars = 3) const;

    /// Makes a scene from the services and the arguments, and runs it alone.
    template <typename T, typename... Args>
    T& show(Args&&... args) {
        const auto made = std::make_shared<T>(services(), std::forward<Args>(args)...);
        director().replaceAllScenes(made);
        step();
        return *made;
    }

    // Time. The device clock keeps pace with the steps.

    void step(int steps = 1);
    void wait(double seconds);
    /// Steps until the condition holds; throws when it does not within so many seconds of game time.
    void waitUntil(const std::function<bool()>& condition, double limit = 30);
    void waitForText(std::string_view text, double limit = 30);

    // Looking. Only what is shown in the running scene counts, and of several the frontmost.

    [[nodiscard]] Node* find(const NodeTest& test) const;
    [[nodiscard]] Node* findNamed(std::string_view name) const;
    /// A sprite, such as a button's face, that shows this picture, whose folder may be left out.
    [[nodiscard]] Node* findPicture(std::string_view picture) const;
    /// A label that reads so or, if there is none, one that holds the text. Markup is left out.
    [[nodiscard]] Node* findText(std::string_view text) const;
    [[nodiscard]] bool hasText(std::string_view text) const { return findText(text) != nullptr; }
    [[nodiscard]] bool hasPicture(std::string_view picture) const { return findPicture(picture) != nullptr; }
    [[nodiscard]] std::vector<std::string> texts() const;

    /// A node of that class; it may be the scene itself.
    template <typename T>
    [[nodiscard]] T* find() const {
        return dynamic_cast<T*>(
            find([](const Node& node) { return dynamic_cast<const T*>(&node) != nullptr; }));
    }

    template <typename T>
    T& waitFor(double limit = 30) {
        waitUntil([this] { return find<T>() != nullptr; }, limit);
        return *find<T>();
    }

    /// Needs `HarnessOptions::window`.
    [[nodiscard]] Image capture() const;
    [[nodiscard]] Window& window() const;

    // Input, in world coordinates. Each event takes one step, and goes to whatever lies in front.

    void press(Vec2 at);
    void move(Vec2 to);
    void release(Vec2 at);
    void tap(Vec2 at);
    void tap(const Node& node);
    void tapNamed(std::string_view name);
    void tapPicture(std::string_view picture);
    void tapText(std::string_view text);
    void drag(Vec2 from, Vec2 to, int steps = 10);
    void pressBack();
    /// Types into the edit box that has the focus, and presses Enter.
    void type(const std::string& text);

    LogCapture log;
    const TemporaryFolder folder;
    SteppedClock clock;
    /// A restart takes them as they are then, but for `save`, `tables` and `now`.
    HarnessOptions options;
    NativeScript& native = options.native;

private:
    struct Run;

    void prepareFolder() const;
    void start();
    void tapFound(const Node* node, std::string_view sought);
    [[noreturn]] void fail(std::string_view problem) const;

    std::unique_ptr<Run> run_;
};

} // namespace quillomo
