/*
 * Follows a launch from the loading bar through the comic to the play button, then the transitions
 * that load and release pictures later on. Whether the comic appears depends on the save, so
 * several tests restart the app or begin with a prepared save. Recorded sound shows which cues
 * were played and when the music starts, and a counter in the callbacks shows that each
 * continuation runs exactly once.
 */
#include "app/data/LevelTables.h"
#include "app/data/SaveViews.h"
#include "app/modules/LoadingManager.h"
#include "app/modules/TableLoader.h"
#include "app/scenes/loading/MiddleExScene.h"
#include "app/scenes/loading/StartScene.h"
#include "app/scenes/title/GameStartScene.h"
#include "app/scenes/title/LoadingTips.h"
#include "app/ui/ResourceManager.h"
#include "platform/resources/Resources.h"
#include "support/TestApp.h"

#include <fstream>

namespace quillomo {
namespace {

constexpr const char* PLAY_BUTTON = "title_playBtn.png";

// The button appears only after loading, and how long that takes is not fixed, so this waits for
// the picture and not for a set time.
void awaitPlayButton(AppHarness& app) {
    app.waitUntil([&app] { return app.hasPicture(PLAY_BUTTON); });
}

TEST(Title, TheFirstLaunchShowsTheBarAndTheComicAndTheSecondSkipsTheComic) {
    TestApp app({.title = true});
    app.waitForText("加载中");
    EXPECT_TRUE(app.hasPicture("logo-Quillomo.png"));
    EXPECT_FALSE(app.hasPicture(PLAY_BUTTON));
    EXPECT_EQ(app.native.calls.count("login"), 1);

    app.waitFor<StartScene>();
    EXPECT_FALSE(app.hasText("加载中"));
    // The tap lands where the button is, but a play would create the list of levels. Its absence
    // proves that the comic took the touch.
    app.tapPicture(PLAY_BUTTON);
    EXPECT_FALSE(SectionSave(app.dao()).exists()) << "the comic covers the button";
    EXPECT_EQ(app.audio().music, "");

    app.waitUntil([&app] { return app.find<StartScene>() == nullptr; });
    // Each cue must sound exactly once. The loop checks the counts, not the order.
    for (const int cue : {4001, 4002, 4003, 4004, 4005, 4011, 4006, 4007, 4009, 4010})
        EXPECT_EQ(app.timesPlayed(cue), 1) << cue;
    app.waitUntil([&app] { return !app.audio().music.empty(); }, 2);

    app.restart();
    awaitPlayButton(app);
    EXPECT_EQ(app.find<StartScene>(), nullptr);
    app.waitUntil([&app] { return !app.audio().music.empty(); }, 2);
}

// The skip comes after one second, and the 20 seconds that follow cover the time in which later
// cues would have sounded. The cue already playing must be stopped too, and the music must take
// over.
TEST(Title, SkippingTheComicDropsItsCuesAndTellsTheTutorialOnce) {
    TestApp app;
    int closed = 0;
    app.services().loading.onComicClose([&closed] { ++closed; });
    app.scene().add<StartScene>(app.services());
    app.wait(1);
    app.tapPicture("skip.png");
    app.wait(20);

    EXPECT_EQ(closed, 1);
    EXPECT_EQ(app.timesPlayed(4002), 0);
    EXPECT_EQ(app.audio().effects.at(0).state, RecordedAudio::Effect::State::Stopped);
    EXPECT_NE(app.audio().music, "");
}

TEST(Title, TheFirstPlayMakesTheListOfLevelsAndLaterOnesShowTheBouncingWord) {
    TestApp app({.title = true, .save = R"({"starScene": true})"});
    awaitPlayButton(app);
    app.tapPicture(PLAY_BUTTON);
    // The default given here is true, so the check passes only if the first play has really
    // written false.
    EXPECT_FALSE(app.dao().RGET(FIRST_PLAY_KEY, true));
    const auto levels = std::ssize(app.services().tables.get<LevelTables>().section);
    EXPECT_EQ(SectionSave(app.dao()).levelCount(), levels);
    EXPECT_EQ(SectionSave(app.dao()).getTopLevel(), 1);

    app.restart();
    awaitPlayButton(app);
    app.tapPicture(PLAY_BUTTON);
    EXPECT_FALSE(app.hasPicture(PLAY_BUTTON));
    EXPECT_TRUE(app.hasText("L"));
}

TEST(Title, PreloadingThePlaySceneGoesStraightIntoALevel) {
    TestApp app;
    app.director().replaceScene(
        std::make_shared<GameStartScene>(app.services(), GameStartScene::Preload::PlayScene));
    app.waitUntil([&app] { return app.scene().name() == "GameScene"; });
}

TEST(LoadingTips, WalksItsTableFromTheSeed) {
    LoadingTips tips;
    EXPECT_EQ(tips.myRandom(10, 1700000123), 4);
    EXPECT_EQ(tips.seed(), 354);
    // With no tips to choose from, a fixed sentence is returned instead of an index into an empty
    // list.
    EXPECT_EQ(tips.getRandomTipsString({}, 0), "什么提示都没有。");
}

TEST(Loading, TheWayBackEndsInTheContinuationEvenWhenASheetIsDamaged) {
    TestApp app;
    // The sheet breaks off in the middle of a tag, so it cannot be parsed. Loading must log the
    // failure and carry on, or the continuation would never run.
    std::ofstream(app.folder.path() + "/Guide.plist") << "<plist><di";
    app.services().resources.addSearchPath(app.folder.path(), true);
    int arrivals = 0;

    BackMainScene(app.services(), [&arrivals] { ++arrivals; });
    app.waitFor<MiddleExScene>();
    app.wait(3);

    EXPECT_EQ(arrivals, 1);
    EXPECT_NEAR(app.services().loading.getProNumber(), 5.6532, 1e-4);
    EXPECT_GT(app.log.count("Guide.plist"), 0);
    app.log.clear();
}

TEST(Loading, TheComicsTransitionRunsTheContinuationAndShowsTheComic) {
    TestApp app;
    int arrivals = 0;
    BackMainScene(
        app.services(), [&arrivals] { ++arrivals; }, TransitionKind::Ai);
    app.waitFor<StartScene>();
    EXPECT_EQ(arrivals, 1);
}

// The overlay has no close call here. Two steps are enough for loading to finish, and the
// reference then turns false because the text has been destroyed.
TEST(Loading, TheOverlayOfTheFirstPlayGoesWhenTheSheetsAreIn) {
    TestApp app;
    app.services().loading.ShowLoadingLayer("第一次进入游戏初始化");
    const NodeRef text(app.findText("第一次进入游戏初始化"));
    EXPECT_TRUE(text);
    app.step(2);
    EXPECT_FALSE(text);
}

TEST(Loading, AScenesPicturesAreReleasedWhenItIsPoppedButNotWhenItIsCovered) {
    TestApp app;
    Resources& resources = app.services().resources;
    const auto store = std::make_shared<Scene>(app.director());
    // A scene must have its name before cleanup is set up for it. Without one the call throws, and
    // it succeeds once the name is given.
    EXPECT_THROW(ResourceManager::setSceneAutoCleanup(app.services(), *store), std::logic_error);
    store->setName("StoreScene");
    ResourceManager::setSceneAutoCleanup(app.services(), *store);
    resources.loadAsync("store.plist", {});

    app.director().pushScene(store);
    app.step();
    app.director().pushScene(std::make_shared<Scene>(app.director()));
    app.step();
    app.director().popScene();
    app.step();
    EXPECT_TRUE(resources.isLoaded("store.plist"));

    // The test still holds the scene, so the pictures go because it is popped and not because it
    // is destroyed.
    app.director().popScene();
    app.step();
    EXPECT_FALSE(resources.isLoaded("store.plist"));
}

} // namespace
} // namespace quillomo
