#include "bench/Trials.h"

#include "app/modules/LevelSession.h"
#include "app/modules/Navigation.h"
#include "app/scenes/map/GameHallScene.h"
#include "app/scenes/play/GameScene.h"
#include "app/scenes/prelevel/ReadyScene.h"
#include "app/scenes/result/GameOverLayer.h"
#include "bench/BareLoop.h"
#include "platform/resources/Resources.h"
#include "platform/window/Window.h"
#include "support/PetSaves.h"
#include "support/PlayDriver.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <optional>
#include <vector>

namespace quillomo {
namespace {

constexpr int WINDOW_WIDTH = 768;
constexpr int WINDOW_HEIGHT = 1136;
constexpr int WARM_UP_FRAMES = 20;
constexpr int TIMED_FRAMES = 120;
constexpr int LEVEL = 25;
constexpr int SETTLED_VISITS = 20;
constexpr int VISITS = 200;
/// Over how many visits, at the start of the settled ones and at the end, memory is taken.
constexpr int COMPARED_VISITS = 20;
constexpr double IDLE_SECONDS = 4;
constexpr const char* COMIC_SEEN = R"({"starScene": true, "isFristPalyAi": false})";

/// What the process's threads have spent together, the renderer's among them.
double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Spent {
    double wall = 0;
    double cpu = 0;
};

Spent spentOn(const Callback& work) {
    const Spent start{steadySeconds(), cpuSeconds()};
    work();
    return {steadySeconds() - start.wall, cpuSeconds() - start.cpu};
}

/// The medians of the wall time and of the processor time that a frame takes, after a warm-up.
Spent medianSpentOn(const Callback& work) {
    std::vector<double> walls;
    std::vector<double> cpus;
    for (int frame = 0; frame < WARM_UP_FRAMES + TIMED_FRAMES; ++frame) {
        const Spent spent = spentOn(work);
        if (frame >= WARM_UP_FRAMES) {
            walls.push_back(spent.wall);
            cpus.push_back(spent.cpu);
        }
    }
    return {quantile(walls, 0.5), quantile(cpus, 0.5)};
}

double medianSecondsFor(const Callback& work) {
    return medianSpentOn(work).wall;
}

/// What the allocator has handed out and not had back, in its heaps and mapped on its own: the drivers'
/// textures among it. Unlike resident memory, this does not move with where in the heaps blocks were freed.
double megabytesInUse() {
    const struct mallinfo2 heaps = mallinfo2();
    return static_cast<double>(heaps.uordblks + heaps.hblkhd) / (1024 * 1024);
}

/// A line of the process's status: "VmRSS:" is its resident memory, "VmHWM:" the peak of that.
double megabytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != key;) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

void drawFrame(AppHarness& app) {
    app.step();
    app.window().present();
    awaitDrawing();
}

/// Draws now and then until a scene of that kind has run for a second.
template <typename Shown>
void watchUntil(AppHarness& app) {
    do {
        app.step(STEPS_PER_SECOND / 2);
        drawFrame(app);
    } while (app.find<Shown>() == nullptr);
    app.step(STEPS_PER_SECOND);
    drawFrame(app);
}

/// Ten rows with every kind of thing in them. A red ball in the middle column makes a match.
HarnessOptions withFullField(int targetScore) {
    std::string level = fmt::format("score {0}\nlimit 20 steps\nstars {0} 60000 70000\n", targetScore);
    level += "colors 4 red green blue yellow\ngroup shape=1001 color=red\nfield\n";
    level += "g@ g? yI b- r . r Md b| g$ W\n";
    for (int rows = 0; rows < 3; ++rows)
        level += "r g y b g r y b r g y\nb r gI y b y S y b r g\ny b r gF y b r g W b r\n";
    return withLevel(LEVEL, level, {.save = COMIC_SEEN, .window = {WINDOW_WIDTH, WINDOW_HEIGHT}});
}

/// A player with a pet, whose game loads its pictures ahead as it does in a real window.
void prepare(AppHarness& app) {
    app.services().resources.setDecodesAhead(true);
    app.reachLevel(LEVEL);
    fightWithPet(app, 1);
}

void enterLevel(AppHarness& app) {
    app.services().level.storeCheckPoint(LEVEL);
    app.services().level.getPreProps({.level = LEVEL});
    app.services().navigation.enterLevel();
    watchUntil<GameScene>(app);
    PlayDriver(app).waitForGroup();
}

Figures bareLoop() {
    BareLoop loop(WINDOW_WIDTH, WINDOW_HEIGHT);
    const Callback frame = [&loop] {
        loop.drawFrame();
        awaitDrawing();
    };
    frame();
    const double firstFrameAt = steadySeconds();
    const Spent spent = medianSpentOn(frame);
    return {{"first_frame_at", firstFrameAt},
            {"frame", spent.wall},
            {"cpu_frame", spent.cpu},
            {"peak", megabytes("VmHWM:")}};
}

Figures start() {
    AppHarness app({.title = true, .tutorial = true, .window = {WINDOW_WIDTH, WINDOW_HEIGHT}});
    drawFrame(app);
    return {{"first_frame_at", steadySeconds()}};
}

Figures fullField() {
    AppHarness app(withFullField(50000));
    prepare(app);
    enterLevel(app);
    const Spent frame = medianSpentOn([&app] { drawFrame(app); });
    const int drawCalls = app.window().drawCalls();
    PlayDriver(app).start(LEVEL);
    return {{"frame", frame.wall},
            {"cpu_frame", frame.cpu},
            {"draw_calls", drawCalls},
            {"step", medianSecondsFor([&app] { app.step(); })}};
}

Figures winningSequence() {
    AppHarness app(withFullField(100));
    prepare(app);
    enterLevel(app);
    drawFrame(app);
    PlayDriver(app).place(6);
    std::vector<double> times;
    std::vector<double> cpus;
    while (app.find<GameOverLayer>() == nullptr) {
        const Spent spent = spentOn([&app] { drawFrame(app); });
        times.push_back(spent.wall);
        cpus.push_back(spent.cpu);
    }
    return {{"slow_frame", quantile(times, 0.99)}, {"cpu_frame", quantile(cpus, 0.5)}};
}

/// Runs the window's own loop, as a player's game does, with nothing touched, and returns the share of one
/// core that the process spends meanwhile. The first second, in which things may still arrive or settle, is
/// left out.
double idleCpuShare(AppHarness& app) {
    const double settledAt = steadySeconds() + 1;
    const double stopAt = settledAt + IDLE_SECONDS;
    std::optional<Spent> start;
    app.window().run({.beforeStep = [&] {
        // The harness's clock keeps pace with the loop's steps.
        app.clock.advance(STEP_SECONDS);
        const double now = steadySeconds();
        if (!start && now >= settledAt)
            start = Spent{now, cpuSeconds()};
        if (now >= stopAt)
            app.director().requestQuit();
    }});
    return (cpuSeconds() - start->cpu) / (steadySeconds() - start->wall);
}

Figures titleIdle() {
    AppHarness app({.title = true, .save = COMIC_SEEN, .window = {WINDOW_WIDTH, WINDOW_HEIGHT}});
    while (!app.hasPicture("title_playBtn.png"))
        drawFrame(app);
    return {{"idle_cpu", idleCpuShare(app)}};
}

/// From the title, once it is whole, to the map.
void openMap(AppHarness& app) {
    prepare(app);
    while (!app.hasPicture("title_playBtn.png"))
        drawFrame(app);
    app.services().navigation.openMap({});
    watchUntil<GameHallScene>(app);
}

Figures mapIdle() {
    AppHarness app({.title = true, .save = COMIC_SEEN, .window = {WINDOW_WIDTH, WINDOW_HEIGHT}});
    openMap(app);
    return {{"idle_cpu", idleCpuShare(app)}};
}

/// The map with the pre-level window of the next level open over it, once that has come in.
Figures dialogIdle() {
    AppHarness app({.title = true, .save = COMIC_SEEN, .window = {WINDOW_WIDTH, WINDOW_HEIGHT}});
    openMap(app);
    app.services().navigation.showReady(*app.find<GameHallScene>(), LEVEL);
    watchUntil<ReadyScene>(app);
    return {{"idle_cpu", idleCpuShare(app)}};
}

Figures visits() {
    AppHarness app({.title = true, .save = COMIC_SEEN, .window = {WINDOW_WIDTH, WINDOW_HEIGHT}});
    openMap(app);

    Figures figures;
    std::vector<double> resident;
    std::vector<double> inUse;
    for (int visit = 1; visit <= VISITS; ++visit) {
        enterLevel(app);
        PlayDriver(app).place(6);
        drawFrame(app);
        app.services().navigation.returnToMap({});
        watchUntil<GameHallScene>(app);

        // What the harness has recorded is not the game's.
        app.log.clear();
        app.native.calls.clear();
        app.audio().effects.clear();
        if (visit == 1)
            figures["peak"] = megabytes("VmHWM:");
        if (visit > SETTLED_VISITS) {
            resident.push_back(megabytes("VmRSS:"));
            inUse.push_back(megabytesInUse());
        }
    }
    // From one visit to the next, resident memory rises and falls by a megabyte or so, with what the game
    // holds at that moment and where the allocator put it, so one visit against another says little: the
    // median over the last visits is taken against that over the first settled ones.
    const auto growth = [](const std::vector<double>& values) {
        const auto count = static_cast<std::ptrdiff_t>(COMPARED_VISITS);
        return quantile({values.end() - count, values.end()}, 0.5) -
               quantile({values.begin(), values.begin() + count}, 0.5);
    };
    figures["growth"] = growth(resident);
    figures["growth_in_use"] = growth(inUse);
    return figures;
}

} // namespace

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double quantile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

Figures runTrial(const std::string& name) {
    const std::map<std::string, Figures (*)()> trials{
        {"bare", bareLoop}, {"start", start},          {"field", fullField},  {"win", winningSequence},
        {"visits", visits}, {"title_idle", titleIdle}, {"map_idle", mapIdle}, {"dialog_idle", dialogIdle}};
    return trials.at(name)();
}

} // namespace quillomo
