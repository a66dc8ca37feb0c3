/*
 * Registers the gallery's pictures of the ready, result and social screens. Each entry pairs a
 * name with a staging function that gets an AppHarness, puts the player's state in place, opens
 * the screen through the navigation service and waits. State has to be set before the screen is
 * opened, which is why the helpers reach a level or stock the bag first and navigate afterwards.
 * The final function runs the three groups in turn.
 */
#include "app/data/SaveViews.h"
#include "app/modules/Navigation.h"
#include "app/modules/OnlineParams.h"
#include "app/modules/Sdk.h"
#include "app/rules/level/LevelResult.h"
#include "app/scenes/prelevel/ReadyScene.h"
#include "gallery/Gallery.h"
#include "native/CommunityBridge.h"
#include "support/PetSaves.h"
#include "support/PlayDriver.h"

namespace quillomo {
namespace {

// Shared by the ready and result screens; the replaced layout below must be registered under this
// same number, or the ready screen would open a level it does not apply to.
constexpr int LEVEL = 3;
constexpr const char* DOUBLE_BONUS =
    R"({"data": [{"name": "activityCenter", "value": {"1006": {"state": "open"}}}]}~no)";

constexpr const char* FOUR_TARGETS = R"(
collect 20 red 15 blue 2 stone 12 green
limit 40 seconds
stars 1000 26000 40000
colors 4 red blue green
field
r  r  b  b  S  y  S  g  g  b  b
)";

// Two steps precede the wait: the progress is set first, and the map is opened on top of it, with
// 2 passed as the second argument of reachLevel for each caller.
void openMap(AppHarness& app, int levelsOpen) {
    app.reachLevel(levelsOpen, 2);
    app.services().navigation.openMap({});
    app.wait(0.5);
}

// The ready layer is shown on the current scene, so the map has to be open first. levelsOpen only
// sets how far the player has come; the level shown is LEVEL in either case, for example level 3
// for a player who has reached 20.
void openReady(AppHarness& app, int levelsOpen) {
    openMap(app, levelsOpen);
    app.services().navigation.showReady(app.scene(), LEVEL);
    app.wait(0.5);
}

// The result is handed over ready-made instead of being earned by play, so the numbers on the
// screen are exactly those in the caller's literal. A round of result.lv is started beforehand,
// and the result is then shown over the scene which that leaves.
void showResult(AppHarness& app, const LevelResult& result) {
    app.reachLevel(LEVEL);
    PlayDriver(app).start(result.lv);
    app.services().navigation.showResult(app.scene(), result);
    app.wait(3);
}

void addPreLevelScreens(Gallery& gallery) {
    gallery.add("ready-score", [](AppHarness& app) { openReady(app, LEVEL); });
    gallery.add("ready-targets", withLevel(LEVEL, FOUR_TARGETS), [](AppHarness& app) {
        // The bag and the pet are filled before the ready screen opens, and the tap needs that
        // screen to be up already.
        BagSave(app.dao()).setNum(4004, 2);
        fightWithPet(app, 1);
        openReady(app, 20);
        app.tapPicture("prop_extraScore.png");
        app.wait(1.5);
    });
    for (const std::string help : {"rule", "prop"}) {
        // The word is captured by value because the staging is kept by the gallery and outlives
        // this loop's variable. It completes both names: "rule" gives the entry "ready-help-rule"
        // and the picture "ready_ruleDescBtn.png".
        gallery.add("ready-help-" + help, [help](AppHarness& app) {
            openReady(app, LEVEL);
            app.tapPicture("ready_" + help + "DescBtn.png");
            app.wait(0.5);
        });
    }
    gallery.add("ready-pet-choice", [](AppHarness& app) {
        fightWithPet(app, 1);
        ownPet(app, 3);
        openReady(app, 20);
        app.tapPicture("reday_petBg.png");
        app.wait(0.5);
    });
    gallery.add("ready-extreme", [](AppHarness& app) {
        fightWithPet(app, 2);
        openMap(app, 21);
        app.services().navigation.showExtremeReady(app.scene());
        app.wait(1);
    });
}

void addResultScreens(Gallery& gallery) {
    gallery.add("result-win", [](AppHarness& app) {
        showResult(
            app, {.lv = LEVEL, .status = LevelStatus::Won, .score = 48260, .addScore = 0.05, .starCount = 3});
    });
    gallery.add("result-one-star", [](AppHarness& app) {
        showResult(app, {.lv = LEVEL, .status = LevelStatus::Won, .score = 9120, .starCount = 1});
    });
    gallery.add("result-doubled", [](AppHarness& app) {
        ownPet(app, 1, 10);
        // The online data must be in place before showResult starts the round and opens the
        // result.
        app.services().online.SetOnLineData(true, DOUBLE_BONUS);
        showResult(app, {.lv = LEVEL, .status = LevelStatus::Won, .score = 148260, .starCount = 3});
    });
    // Only the level is given; status, score and stars keep the defaults of LevelResult.
    gallery.add("result-loss", [](AppHarness& app) { showResult(app, {.lv = LEVEL}); });
    // One result serves two entries, which each capture their own copy, so the overview and the
    // detail show the same round.
    const LevelResult extreme{.lv = EXTREME_LEVEL,
                              .status = LevelStatus::ExtremeOver,
                              .score = 186400,
                              .coin = 300,
                              .scoreDetail = {{812, 121800}, {37, 40200}, {12, 15600}, 8800}};
    gallery.add("result-extreme", [extreme](AppHarness& app) { showResult(app, extreme); });
    gallery.add("result-extreme-detail", [extreme](AppHarness& app) {
        showResult(app, extreme);
        app.tapPicture("over_scoreDescBtn.png");
        app.wait(1);
    });
}

void addSocialScreens(Gallery& gallery) {
    gallery.add("social-rank", [](AppHarness& app) {
        // Each name is set before its score is submitted, so that the score goes in under that
        // name. Integer division by three makes the scores fall from name to name: 1286400,
        // 428800, 142933, 47644, 15881 and 5293.
        for (int score = 1286400; const char* name : {"勇敢的小狐狸#3", "草莓企鹅#2", "布丁#5", "星星队长#4",
                                                      "爱笑的汤圆#1", "泡泡#2"}) {
            app.services().communityBridge.updateName(name);
            app.services().sdk.submitScore(score);
            score /= 3;
        }
        app.services().navigation.showRank(app.scene());
        app.wait(1);
    });
    // A machine where one player has played the extreme mode, and one where nobody has.
    gallery.add("social-rank-alone", [](AppHarness& app) {
        app.services().communityBridge.updateName("泡泡#2");
        app.services().sdk.submitScore(15880);
        app.services().navigation.showRank(app.scene());
        app.wait(1);
    });
    gallery.add("social-rank-empty", [](AppHarness& app) {
        app.services().navigation.showRank(app.scene());
        app.wait(1);
    });
    gallery.add("social-name",
                [](AppHarness& app) { app.services().navigation.showCreateName(app.scene(), 0, {}); });
    gallery.add("social-avatars", [](AppHarness& app) {
        app.services().navigation.showCreateName(app.scene(), 0, {});
        app.tapPicture("creName_changeBtn.png");
        app.wait(0.5);
    });
}

} // namespace

void addRoadScreens(Gallery& gallery) {
    addPreLevelScreens(gallery);
    addResultScreens(gallery);
    addSocialScreens(gallery);
}

} // namespace quillomo
