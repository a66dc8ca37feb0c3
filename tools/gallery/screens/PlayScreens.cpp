/*
 * Registers screens of a level in play: the full field, aiming, pause, the extreme level and two
 * stages of a win. Two level texts stand in for the same level number, and the options of each
 * screen decide which is used. Most stagings share one start, which fills the saves, starts the
 * level and hands back a driver for further taps or placements.
 */
#include "app/data/SaveViews.h"
#include "app/scenes/play/GameScene.h"
#include "gallery/Gallery.h"
#include "support/PlayDriver.h"

namespace quillomo {
namespace {

// Both texts are registered under this number and startLevel plays it by default, so the three
// have to change together.
constexpr int LEVEL = 3;

constexpr const char* EVERYTHING = R"(
collect 20 red 2 bird 1 slime
limit 18 steps
stars 1000 26000 40000
colors 6
monster slime hp 16
rise 1 below 20
group c=1 n=2 se=3 sw=3
group c=2 n=4 s=4
field
.  .  .  .  .  .  .  .  x  .  .
r  .  .  .  .  .  .  x  X1 x  .
r  p  y? .  .  .  .  x  x  x  g
b  gI gI Md o  .  b  p  o$ y  g
o  bF W  r  g@ y  B  r- S  b  M|
y  o  p  r  b  g  o  y  p  b| r
g  g  b  B  y  p% o  r  g  o  y
---
r  r  b  b  S  y  y  g  g  p  p
b  g  g  o  o  rI r  b  y  y  W
g  o  y  y  p  p  g  b  b  r  r
)";

// The staging places a single group and then waits for the win, so the goal must be within reach
// of one placement. The score of 100 is also the mark of the first star.
constexpr const char* NEAR_A_WIN = R"(
score 100
limit 6 steps
stars 100 5000 12000
colors 4 red green blue yellow
group shape=1001 color=red
field
g  b  .  .  .  .  .  .  .  y  g
b  y  g  r  r  .  r  b  g  b  y
y  g  b  y  g  b  y  g  y  g  b
b  y  g  b  y  g  b  y  b  y  g
)";

/// Starts the level with most items unlocked, and lets the group come into view.
PlayDriver startLevel(AppHarness& app, int level = LEVEL) {
    // The saves come before the level starts, so that it finds sections and items in place. The
    // temporary item can only follow the start, since it goes into the item bar of the running
    // scene.
    SectionSave(app.dao()).setAll(std::vector<int>(13, 1));
    BagSave(app.dao()).setNum(ItemId::RANGE_BOMB, 3);
    BagSave(app.dao()).setNum(ItemId::SAME_COLOR_BOMB, 12);
    PlayDriver driver(app);
    driver.start(level);
    driver.scene().itemBar().addTempItem(ItemId::HUMMINGBIRD, 1);
    app.wait(1.8);
    return driver;
}

// Returns the staging instead of running it, so stage and seconds are copied into it.
Gallery::Staging winUntil(WinStage stage, double seconds) {
    return [stage, seconds](AppHarness& app) {
        PlayDriver driver = startLevel(app);
        driver.place(6);
        // Compares for equality, so it waits for exactly this stage and would not accept a later
        // one. Capturing the driver by reference works because the wait ends before the driver
        // goes.
        app.waitUntil([&] { return driver.play().state.win == stage; });
        app.wait(seconds);
    };
}

} // namespace

void addPlayScreens(Gallery& gallery) {
    const HarnessOptions everything = withLevel(LEVEL, EVERYTHING);
    gallery.add("play-field", everything, [](AppHarness& app) { startLevel(app); });
    // Skips startLevel on purpose of timing: the capture comes 0.9 seconds after opening, without
    // waiting for the group.
    gallery.add("play-rows-below", everything, [](AppHarness& app) {
        PlayDriver(app).open({.level = LEVEL});
        app.wait(0.9);
    });
    gallery.add("play-aiming", everything, [](AppHarness& app) {
        startLevel(app).tapItem(ItemId::RANGE_BOMB);
        app.wait(0.5);
    });
    gallery.add("play-pause", everything, [](AppHarness& app) { startLevel(app).tapPause(); });
    // Needs no level text, as it plays EXTREME_LEVEL and not the number that the texts replace.
    gallery.add("play-extreme", [](AppHarness& app) { startLevel(app, EXTREME_LEVEL); });

    const HarnessOptions nearAWin = withLevel(LEVEL, NEAR_A_WIN);
    gallery.add("play-win-meteors", nearAWin, winUntil(WinStage::Meteors, 1.7));
    gallery.add("play-win-aerolites", nearAWin, winUntil(WinStage::Aerolites, 0.5));
}

} // namespace quillomo
