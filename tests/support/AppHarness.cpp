/*
 * Launches the whole game against scripted surroundings and lets a caller drive it step by step.
 * The constructor prepares the folder and then starts a launch, whose objects live together in one
 * Run; a restart replaces that Run but keeps folder, clock, log and options. Input and waiting go
 * through step(), which moves the clock, delivers messages and then steps the director. Searches
 * read the running scene, and what cannot be found or waited for ends in a HarnessError that
 * describes the screen.
 */
#include "support/AppHarness.h"

#include "app/AppEnvironment.h"
#include "app/MyApp.h"
#include "app/data/SaveViews.h"
#include "app/modules/GuideLayer.h"
#include "app/modules/SaveFile.h"
#include "app/modules/SoundManage.h"
#include "base/CallIfSet.h"
#include "base/JsonValues.h"
#include "base/RandomGenerator.h"
#include "platform/io/Mailbox.h"
#include "platform/nodes/Sprite.h"
#include "platform/scene/InputDispatcher.h"
#include "platform/text/TextNode.h"
#include "platform/window/Window.h"
#include "support/DriverLeaks.h"

#include <fmt/format.h>

#include <cmath>

namespace quillomo {
namespace {

constexpr int LEVEL_COUNT = 120;

nlohmann::json requireJson(const std::string& text, std::string_view what) {
    auto value = decodeJson(text);
    if (!value)
        throw HarnessError(fmt::format("{} is not JSON", what));
    return std::move(*value);
}

/// Calls `visit` for each shown label in drawing order, but not for the labels that one is made of.
void forEachLabel(const Node& node, const std::function<void(TextNode&)>& visit) {
    // A hidden child takes its whole subtree out of the search.
    for (const auto& child : node.children()) {
        if (!child->isVisible())
            continue;
        auto* label = dynamic_cast<TextNode*>(child.get());
        if (label != nullptr)
            visit(*label);
        else
            forEachLabel(*child, visit);
    }
}

// Text with a '<' is taken as markup, and what it shows is gathered from the labels below it:
// pieces "5" and " coins" read "5 coins". Without any pieces the raw text stands.
std::string plainText(const TextNode& label) {
    std::string pieces;
    if (label.text().find('<') != std::string::npos)
        forEachLabel(label, [&pieces](const TextNode& piece) { pieces += piece.text(); });
    return pieces.empty() ? label.text() : pieces;
}

// The slash keeps whole file names apart: "bar.png" matches "ui/bar.png" but not "ui/sidebar.png".
bool isFileNamed(std::string_view path, std::string_view name) {
    return path == name || path.ends_with(fmt::format("/{}", name));
}

std::unique_ptr<Window> openWindow(Director& director, const HarnessOptions& options) {
    if (options.window.isEmpty()) {
        director.setAvailableWidth(options.width);
        return nullptr;
    }
    return std::make_unique<Window>(director, WindowOptions{.size = options.window, .offscreen = true});
}

void finishGuides(Services& services) {
    const SaveTransaction together(services.dao);
    for (const GuideRow& row : services.guide.getGuideTable()) {
        // A restart comes through here again with the same save, so some guides may be finished
        // already.
        if (!services.guide.isFinished(row.id))
            services.guide.FinishGuideForId(row.id);
    }
}

} // namespace

/// All that lasts for one launch.
struct AppHarness::Run {
    // The order of these members matters: they are built from the top and destroyed from the
    // bottom. The app comes last because it refers to the others, and so goes first; the window
    // goes before driverLeaks and the director.
    AppHarness& harness;
    Director director{MyApp::canvas()};
    std::unique_ptr<DriverLeaks> driverLeaks =
        harness.options.window.isEmpty() ? nullptr : std::make_unique<DriverLeaks>();
    std::unique_ptr<Window> window = openWindow(director, harness.options);
    RecordedAudio audio;
    SeededGenerator random;
    Mailbox mailbox;
    // Kept apart from the other mailbox so that step() can hold back the bridges' replies alone;
    // the answers of `http` go through `mailbox` and still arrive.
    Mailbox nativeReplies;
    ScriptedHttp http{harness.native, mailbox};
    ScriptedPlatformBridge platformBridge{harness.native, director, nativeReplies, harness.folder.path()};
    ScriptedExchangeBridge exchangeBridge{harness.native, director.resources(), nativeReplies, harness.clock,
                                          harness.folder.path()};
    ScriptedCommunityBridge communityBridge{harness.native, nativeReplies, harness.folder.path()};
    MyApp app{{.settings = harness.options.settings,
               .appFolder = executableFolder(),
               .writableFolder = harness.folder.path(),
               .director = director,
               .audio = audio,
               .clock = harness.clock,
               .random = random,
               .mailbox = mailbox,
               .http = http,
               .platformBridge = platformBridge,
               .exchangeBridge = exchangeBridge,
               .communityBridge = communityBridge}};

    explicit Run(AppHarness& owner) : harness(owner) {}
};

AppHarness::AppHarness(HarnessOptions given) : options(std::move(given)) {
    if (options.now)
        clock.set(*options.now);
    // The folder has to be filled before the launch that reads it. A restart skips this, so it
    // goes on with the save the game left behind.
    prepareFolder();
    start();
    // The game would go on with the shipped file.
    if (log.count("table.json is unusable") > 0)
        fail(log.lines().front());
}

// Defined here because destroying run_ needs the complete Run, which the header only declares.
// Being the last member, run_ goes first, while the log, folder and clock it uses still exist.
AppHarness::~AppHarness() = default;

void AppHarness::prepareFolder() const {
    if (!options.save.empty())
        SaveFile(folder.path(), options.settings).write(encodeJson(requireJson(options.save, "the save")));
    if (!options.tables.empty()) {
        auto tables =
            requireJson(readFile(executableFolder() + "/res/table.json").value_or(""), "res/table.json");
        // A merge patch changes only the keys it names, removes those set to null and replaces
        // arrays whole. The result goes into the writable folder, so the shipped table stays as it
        // is.
        tables.merge_patch(requireJson(options.tables, "the patch of the tables"));
        folder.write("new_version/res/table.json", encodeJson(tables));
    }
}

void AppHarness::start() {
    run_ = std::make_unique<Run>(*this);
    run_->app.run(options.title ? nullptr : std::make_shared<Scene>(run_->director));
    if (!options.tutorial)
        finishGuides(services());
    step();
}

void AppHarness::restart(const Callback& meanwhile) {
    // The old launch must be gone before `meanwhile` touches the folder and before a new Run is
    // built, or two games would share it. References taken from the old launch, such as
    // services(), end here.
    run_.reset();
    callIfSet(meanwhile);
    start();
}

Services& AppHarness::services() const {
    return run_->app.services();
}

RecordedAudio& AppHarness::audio() const {
    return run_->audio;
}

int AppHarness::timesPlayed(int soundId) const {
    const std::string path = services().sound.getSoundPath(soundId);
    return static_cast<int>(
        std::ranges::count_if(audio().effects, [&path](const RecordedAudio::Effect& effect) {
            // The recorded name may lack its folder, so it is matched against the end of the full
            // path. Only the current launch is counted, as the recording belongs to it.
            return isFileNamed(path, effect.file);
        }));
}

void AppHarness::notify(std::string_view name, const std::string& payload) const {
    run_->platformBridge.notify(name, payload);
}

void AppHarness::reachLevel(int level, int stars) const {
    // Level 4 with 3 stars gives 3, 3, 3, open, and then 116 locked. The level must lie between 1
    // and 120: below that the size wraps round, and above it the resize cuts off the open one.
    std::vector<int> states(static_cast<std::size_t>(level - 1), stars);
    states.push_back(SectionSave::OPEN);
    states.resize(LEVEL_COUNT, SectionSave::LOCKED);
    SectionSave(dao()).setAll(states);
}

void AppHarness::step(int steps) {
    for (int i = 0; i < steps; ++i) {
        // Time moves first and messages arrive before the director steps, so the scene's step
        // already sees both. holdReplies is read anew each time and may be switched between steps.
        clock.advance(STEP_SECONDS);
        if (!native.holdReplies)
            run_->nativeReplies.deliver();
        run_->mailbox.deliver();
        run_->director.step();
    }
}

void AppHarness::wait(double seconds) {
    step(static_cast<int>(std::lround(seconds * STEPS_PER_SECOND)));
}

void AppHarness::waitUntil(const std::function<bool()>& condition, double limit) {
    // The condition is tested before the first step, so one that already holds costs no game time,
    // and once more after the last step allowed.
    for (int waited = 0; !condition(); ++waited) {
        if (waited >= limit * STEPS_PER_SECOND)
            fail(fmt::format("waited {} s in vain", limit));
        step();
    }
}

void AppHarness::waitForText(std::string_view text, double limit) {
    waitUntil([&] { return hasText(text); }, limit);
}

Node* AppHarness::find(const NodeTest& test) const {
    // The caller's test runs before isShown, so it also meets hidden nodes. The scene itself is
    // tried only when no descendant fits.
    Node* found = scene().findDescendant([&test](const Node& node) { return test(node) && node.isShown(); });
    return found == nullptr && test(scene()) ? &scene() : found;
}

Node* AppHarness::findNamed(std::string_view name) const {
    return find([name](const Node& node) { return node.name() == name; });
}

Node* AppHarness::findPicture(std::string_view picture) const {
    return find([picture](const Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        return sprite != nullptr && isFileNamed(sprite->picture(), picture);
    });
}

Node* AppHarness::findText(std::string_view text) const {
    Node* equal = nullptr;
    Node* holding = nullptr;
    forEachLabel(scene(), [&](TextNode& label) {
        const std::string shown = plainText(label);
        // Labels come in drawing order and later ones overwrite earlier ones, which leaves the
        // frontmost of each kind. For "Play", a label "Play" wins over "Play again" even if that
        // lies in front.
        if (shown.find(text) != std::string::npos)
            (shown == text ? equal : holding) = &label;
    });
    return equal != nullptr ? equal : holding;
}

std::vector<std::string> AppHarness::texts() const {
    std::vector<std::string> shown;
    forEachLabel(scene(), [&shown](const TextNode& label) { shown.push_back(plainText(label)); });
    return shown;
}

Window& AppHarness::window() const {
    if (!run_->window)
        fail("there is no window");
    return *run_->window;
}

Image AppHarness::capture() const {
    return window().capture();
}

void AppHarness::press(Vec2 at) {
    director().input().press(at);
    step();
}

void AppHarness::move(Vec2 to) {
    director().input().move(to);
    step();
}

void AppHarness::release(Vec2 at) {
    director().input().release(at);
    step();
}

void AppHarness::tap(Vec2 at) {
    press(at);
    release(at);
}

void AppHarness::tap(const Node& node) {
    // The point is fixed before the press, so the node may move or vanish during the step between
    // press and release.
    tap(node.worldBounds().centre());
}

void AppHarness::tapNamed(std::string_view name) {
    tapFound(findNamed(name), name);
}

void AppHarness::tapPicture(std::string_view picture) {
    tapFound(findPicture(picture), picture);
}

void AppHarness::tapText(std::string_view text) {
    tapFound(findText(text), text);
}

void AppHarness::tapFound(const Node* node, std::string_view sought) {
    if (node == nullptr)
        fail(fmt::format("there is no \"{}\" to tap", sought));
    tap(*node);
}

void AppHarness::drag(Vec2 from, Vec2 to, int steps) {
    press(from);
    // From 0 to 100 in 10 steps the moves go to 10, 20 and so on up to 100, so the release adds no
    // movement. The whole drag takes steps + 2 steps of the game.
    for (int i = 1; i <= steps; ++i)
        move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    release(to);
}

void AppHarness::pressBack() {
    director().input().pressKey(Key::Back);
    step();
}

void AppHarness::type(const std::string& text) {
    director().input().type({.kind = TextEvent::Kind::Insert, .text = text});
    director().input().type({.kind = TextEvent::Kind::Finish});
    step();
}

void AppHarness::fail(std::string_view problem) const {
    // Reading the texts needs a running scene, so this can be called only after start().
    throw HarnessError(fmt::format("{}; on the screen: [{}]; logged errors: [{}]", problem,
                                   fmt::join(texts(), " | "), fmt::join(log.errors(), " | ")));
}

} // namespace quillomo
