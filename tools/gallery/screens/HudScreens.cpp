/*
 * Registers screens of the display around the field: scores, limits, targets, the window shown at
 * the start, and the gauge, banner and box of the extreme level. The stagings share a chain of
 * helpers: one opens a level and finds its state layer, the next waits for the group and sets a
 * score, and each screen then changes that layer and lets some time pass. Scores are set directly
 * instead of being earned by play.
 */
#include "app/scenes/hud/GameStateLayer.h"
#include "app/scenes/hud/StageBox.h"
#include "app/scenes/hud/TargetWindow.h"
#include "app/scenes/play/PlayContext.h"
#include "gallery/Gallery.h"
#include "support/PlayDriver.h"

#include <string>

namespace quillomo {
namespace {

// levelWith defines this level and open uses it by default. The two have to agree, or the screens
// would show a level other than the one written here.
constexpr int LEVEL = 1;

// The goal text comes first and may hold several lines. The raw string begins with a line break,
// which keeps the goal's last line apart from "colors 3".
HarnessOptions levelWith(const std::string& goal) {
    return withLevel(LEVEL, goal + R"(
        colors 3
        monster slime hp 16
        field
        r  r  .  .  x  x  x  .  .  b  b
        r  rI .  .  x  X1 x  .  .  b  b
        r  B  g  g  b  x  b  g  g  B  b
        r  g  g  S  b  b  b  S  r  r  b)");
}

GameStateLayer& open(AppHarness& app, int level = LEVEL) {
    PlayDriver(app).open({.level = level});
    // The layer is looked up only after the target window has appeared, when the level's scene is
    // up.
    app.waitFor<TargetWindow>();
    return *app.find<GameStateLayer>();
}

// Waits for the group before touching the score, then lets 3 seconds pass so that callers make
// their own changes well after the score's update.
GameStateLayer& start(AppHarness& app, int score, int level = LEVEL) {
    GameStateLayer& layer = open(app, level);
    PlayDriver(app).waitForGroup();
    layer.setScore(score);
    layer.OpenUpdateScore();
    app.wait(3);
    return layer;
}

void showWindow(AppHarness& app) {
    open(app);
    app.wait(1.5);
}

// Makes its calls without any time passing between them. The callers choose the rounds: 9 for
// "hud-extreme" and 15 for "hud-super-bombs".
void chargeGauge(GameStateLayer& layer, int rounds) {
    for (int round = 0; round < rounds; ++round)
        layer.addSuperBoomCount(true);
}

// Begins like "hud-stage-banner", but waits for the box itself and not for a fixed time, so the
// tap in "hud-stage-box-open" comes once the box exists.
void openStageBox(AppHarness& app) {
    start(app, 50000, EXTREME_LEVEL).nextFall([] {});
    app.waitFor<StageBox>();
}

void addNumberedLevels(Gallery& gallery) {
    // The three levels differ in goal, limit and stars; colors, monster and field are the same for
    // all of them.
    const auto score = levelWith("score 38000 \n limit 25 steps \n stars 12000 24000 48000");
    const auto time = levelWith("score 12000 \n limit 120 seconds \n stars 9000 24000 48000");
    const auto targets =
        levelWith("collect 48 red 2 bird 2 stone 1 slime \n limit 20 steps \n stars 900 2000 9000");

    gallery.add("hud-score", score, [](AppHarness& app) { start(app, 31480); });
    gallery.add("hud-time", time, [](AppHarness& app) { start(app, 4210); });
    gallery.add("hud-targets", targets, [](AppHarness& app) {
        GameStateLayer& layer = start(app, 10350);
        // The arrival is reported through the play and the step change through the layer; half a
        // second then covers both.
        PlayDriver(app).play().targetArrived(ElementId::Slime);
        layer.setStep(-15);
        app.wait(0.5);
    });
    gallery.add("hud-window-score", score, showWindow);
    gallery.add("hud-window-targets", targets, showWindow);
    gallery.add("hud-chain", score, [](AppHarness& app) {
        GameStateLayer& layer = start(app, 2400);
        // The four passes are added at one moment, and only then does time run on to the capture.
        for (int pass = 0; pass < 4; ++pass)
            layer.addEliminateTimes();
        app.wait(0.9);
    });
    gallery.add("hud-reward-time", score, [](AppHarness& app) {
        start(app, 39000).showGamePass([] {});
        app.wait(2.5);
    });
}

void addExtremeMode(Gallery& gallery) {
    // The saved best is far above the 2860 points that both screens using it set, so the current
    // score stays below the record.
    const HarnessOptions withBest{.save = R"({"highestScore": 128450})"};
    gallery.add("hud-extreme", withBest, [](AppHarness& app) {
        chargeGauge(start(app, 2860, EXTREME_LEVEL), 9);
        app.wait(1);
    });
    gallery.add("hud-super-bombs", withBest, [](AppHarness& app) {
        chargeGauge(start(app, 2860, EXTREME_LEVEL), 15);
        app.wait(0.9);
    });
    gallery.add("hud-stage-banner", [](AppHarness& app) {
        start(app, 50000, EXTREME_LEVEL).nextFall([] {});
        app.wait(1);
    });
    gallery.add("hud-stage-box", openStageBox);
    gallery.add("hud-stage-box-open", [](AppHarness& app) {
        openStageBox(app);
        app.tap(app.scene().size().centre());
        app.wait(3);
    });
}

} // namespace

void addHudScreens(Gallery& gallery) {
    addNumberedLevels(gallery);
    addExtremeMode(gallery);
}

} // namespace quillomo
