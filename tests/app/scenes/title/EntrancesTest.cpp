/*
 * Enters the game by side doors: the title's direct way into a level, the cheat button, the comic
 * started out of turn, and two prototype scenes. Most tests show a scene, tap at most one button
 * and wait for the scene that should follow. The last ones check the preloading helper by the
 * exact reports it makes.
 */
#include "app/data/SaveViews.h"
#include "app/modules/LoadingManager.h"
#include "app/scenes/loading/MiddleExScene.h"
#include "app/scenes/loading/StartScene.h"
#include "app/scenes/map/GameMainScene.h"
#include "app/scenes/play/GameScene.h"
#include "app/scenes/prototypes/ClassRoomScene.h"
#include "app/scenes/prototypes/UpdateView.h"
#include "app/scenes/title/GameStartScene.h"
#include "app/ui/Preloading.h"
#include "native/update/AssetManager.h"
#include "platform/resources/Resources.h"
#include "support/TestApp.h"

#include <string>
#include <utility>
#include <vector>

// The ways into the game that a player's launch does not take.

namespace quillomo {
namespace {

// The direct way must not mark the comic as seen, so the save has no such key afterwards.
TEST(Entrances, TheTitleCanLeadStraightIntoALevel) {
    TestApp app;
    app.show<GameStartScene>(GameStartScene::Preload::PlayScene);
    app.waitFor<GameScene>();
    EXPECT_FALSE(app.dao().has("starScene"));
}

TEST(Entrances, TheCheatButtonGivesEveryLevelThreeStars) {
    TestApp app;
    app.show<GameStartScene>().cheat();
    app.tapText("全部三星");
    EXPECT_EQ(SectionSave(app.dao()).all(), std::vector<int>(120, 3));
}

// The save says that the comic was seen, yet this transition shows it all the same. The
// continuation runs once, before or by the time the comic appears.
TEST(Entrances, TheComicsTransitionRunsItsContinuationAndThenShowsTheComic) {
    TestApp app({.save = R"({"starScene": true})"});
    int arrivals = 0;
    BackMainScene(
        app.services(), [&arrivals] { ++arrivals; }, TransitionKind::Ai);
    app.waitFor<StartScene>();
    EXPECT_EQ(arrivals, 1);
}

TEST(Entrances, TheComicCanEndOnTheOlderMap) {
    TestApp app;
    app.reachLevel(1);
    app.scene().add<StartScene>(app.services(), StartScene::Exit::ToOlderMap);
    app.tapPicture("skip.png");
    app.waitFor<GameMainScene>();
}

// Clearing removes the mark that the comic was seen, so the restarted title shows it again.
TEST(Entrances, AClearedSaveStartsLikeAFirstLaunch) {
    TestApp app({.title = true, .save = R"({"starScene": true})"});
    app.dao().clearData();
    app.restart();
    app.waitFor<StartScene>();
}

// Both control points lie 80 to the left of the straight line. Halfway, a cubic curve has three
// quarters of that offset, so x is 300 - 60 = 240. The second wait runs past the full second,
// where the curve must end at its target.
TEST(StartScene, ItsCurveBowsToTheLeft) {
    TestApp app;
    Node& node = app.scene().add().setPosition(300, 0);
    node.runAction(StartScene::bezierFunc({300, 0}, {300, 200}, 80, 80, 1));
    app.wait(0.5);
    EXPECT_NEAR(node.position().x, 240, 1);
    app.wait(0.6);
    EXPECT_NEAR(node.position().y, 200, 0.01);
}

TEST(Prototypes, TheClassRoomsButtonOpensALevel) {
    TestApp app;
    app.show<ClassRoomScene>();
    app.tapText("OK");
    app.waitFor<GameScene>(1);
}

// The exact list matters: one error and no progress or success event before or after it.
TEST(Prototypes, AnUpdateThatNoCheckHasFoundFails) {
    TestApp app;
    std::vector<UpdateCode> events;
    app.services().assetManager.setListener([&](const UpdateEvent& event) { events.push_back(event.code); });
    app.scene().add<UpdateView>(app.services());
    app.tapText("更新");
    app.step(2);
    EXPECT_EQ(events, std::vector{UpdateCode::ErrorUpdating});
}

TEST(Preloading, NamesTheNextItemAndTheShareDoneAfterEach) {
    using Reports = std::vector<std::pair<std::string, double>>;
    TestApp app;
    Resources& resources = app.services().resources;
    Reports reports;
    const auto note = [&reports](const std::string& next, double done) { reports.emplace_back(next, done); };

    preloadInTurn(resources, {"loading/bg2.png", "store"}, note);
    app.wait(1);
    // Each report names the item to load next, so the first item is never named. The closing "-1"
    // says that nothing is left.
    EXPECT_EQ(reports, (Reports{{"store", 0.5}, {"-1", 1}}));
    EXPECT_TRUE(resources.isLoaded("store.plist"));

    app.services().loading.RemovGameSceneRes();
    EXPECT_FALSE(resources.isLoaded("store.plist"));

    reports.clear();
    // An empty list still reports its end, and does so before the call returns, as there is no
    // wait here.
    preloadInTurn(resources, {}, note);
    EXPECT_EQ(reports, (Reports{{"-1", 1}}));
}

} // namespace
} // namespace quillomo
