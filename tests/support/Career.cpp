#include "support/Career.h"

#include "app/data/SaveViews.h"
#include "app/scenes/map/MapScene.h"
#include "app/scenes/result/ExtremePanel.h"
#include "support/GuideFollower.h"

namespace quillomo {
namespace {

constexpr int LEVEL_COUNT = 120;
constexpr int LEVELS_IN_A_DAY = 10;
/// Until the buttons of a result have come in.
constexpr double RESULT_SECONDS = 8;
constexpr double DAY = 24 * 3600;
/// Of game time for one level: enough to lose it dozens of times, or to gather the stars for its gate.
constexpr double PATIENCE_SECONDS = 3 * 3600;

} // namespace

CareerReport playCareer(AppHarness& app) {
    const double start = app.clock.preciseNow();
    GuideFollower player(app);
    for (int level = 1; level <= LEVEL_COUNT; ++level) {
        player.playUntil([&] { return SectionSave(app.dao()).isPassed(level); }, PATIENCE_SECONDS);
        if (level % LEVELS_IN_A_DAY == 0) {
            player.playUntil([&] { return app.find<MapScene>() != nullptr; });
            player.takeBreak(DAY);
        }
    }
    player.playUntil([&] { return app.find<ExtremePanel>() != nullptr; }, PATIENCE_SECONDS);
    app.wait(RESULT_SECONDS);
    app.tapPicture("win_btn1.png");
    app.waitFor<MapScene>();
    return {player.gamesStarted(), player.breaksTaken(), (app.clock.preciseNow() - start) / DAY,
            player.soundsWithoutRow()};
}

} // namespace quillomo
