/*
 * Runs the title screen from the asset update to the way into the game. The constructor starts
 * AssetsUpdate, whose callback calls startLoading(); the loading bar then calls finishLoading(),
 * which reveals the play button, and play() leaves for the map. With Preload::PlayScene the bar is
 * bypassed and the play scene opens as soon as its resources are in. The saved comic key decides
 * what is loaded early and whether the comic or the music follows loading.
 */
#include "app/scenes/title/GameStartScene.h"

#include "app/data/LevelTables.h"
#include "app/data/SaveViews.h"
#include "app/modules/LoadingManager.h"
#include "app/modules/Navigation.h"
#include "app/modules/Services.h"
#include "app/modules/SoundManage.h"
#include "app/modules/TableLoader.h"
#include "app/modules/WhileAlive.h"
#include "app/scenes/loading/LoadingWave.h"
#include "app/scenes/loading/StartScene.h"
#include "app/scenes/title/TitleLoadingBar.h"
#include "app/scenes/title/TitleScenery.h"
#include "app/scenes/update/AssetsUpdate.h"
#include "app/ui/Preloading.h"
#include "app/ui/effects/SpecialEffect.h"
#include "app/ui/myTool.h"
#include "native/CommunityBridge.h"
#include "platform/resources/Resources.h"

namespace quillomo {

namespace {

/// Absent until the opening comic has been shown.
constexpr std::string_view COMIC_SEEN_KEY = "starScene";

constexpr float BUTTON_Y = 150;
constexpr double PRELOAD_DELAY = 0.5;
constexpr double LEAVING_SECONDS = 1;

constexpr int SCENERY_DEPTH = -1;
constexpr int COMIC_DEPTH = 999999;

void preloadGameScene(Services& services) {
    // Progress is a share of 1, so the play scene opens when the last of the three groups is done.
    preloadInTurn(services.resources, {"battle", "prop", "GameStateLayer"},
                  [&services](const std::string&, double done) {
                      if (done >= 1)
                          services.navigation.openPlayScene();
                  });
}

} // namespace

// addPlayButton() uses services_, so that member must be declared before playButton_ in the class.
GameStartScene::GameStartScene(Services& services, Preload preload)
    : Scene(services.director), services_(services), preload_(preload), playButton_(addPlayButton()) {
    setName("GameStartScene");
    if (services.dao.has(COMIC_SEEN_KEY)) {
        services.resources.releaseUnused();
        services.loading.LoadMainSceneRes();
    }
    addAt<TitleScenery>(SCENERY_DEPTH, services);
    AssetsUpdate::init(
        services, [this] { startLoading(); }, *this);
    services.communityBridge.login();
}

// The button is created hidden, and finishLoading() shows it. Its position also serves to place
// the loading bar.
Button& GameStartScene::addPlayButton() {
    Button& button =
        creButton(services_, *this, "title_playBtn.png", {size().width / 2, BUTTON_Y}, [this] { play(); });
    services_.effects.createSkeletonEffect({.target = button, .id = effectId::PLAY_BUTTON});
    button.setVisible(false);
    return button;
}

void GameStartScene::startLoading() {
    auto& bar = add<TitleLoadingBar>(services_, playButton_.position(), [this] { finishLoading(); });
    if (preload_ == Preload::PlayScene) {
        // Stops the bar's own timers, so that it does not go on to finishLoading() while the play
        // scene is being preloaded.
        bar.stopAllTimers();
        preloadGameScene(services_);
        return;
    }
    bar.after(PRELOAD_DELAY, [this, &bar] {
        const auto follow = [&bar](int percent, const std::string&) { bar.setTarget(percent); };
        // Progress is bound to the bar's life, so reports that come after it has gone are ignored.
        services_.effects.loader().loadAllEffectAsync(whileAlive(bar, follow), EffectTarget::StartScene);
    });
}

void GameStartScene::finishLoading() {
    playButton_.setVisible(true);
    if (services_.dao.has(COMIC_SEEN_KEY)) {
        services_.sound.play(Music::MAP);
    } else {
        // The key is saved as the comic is put up, so a later start goes straight to the music.
        // The comic's depth places it above the title.
        services_.dao.save(COMIC_SEEN_KEY, true);
        addAt<StartScene>(COMIC_DEPTH, services_);
    }
}

// The first play shows the loading layer, clears the first-play key and returns without opening
// the map here. Later plays swap the button for the wave and open the map after one second.
void GameStartScene::play() {
    setSectionData();
    playButton_.setEnabled(false);
    if (services_.dao.RGET(FIRST_PLAY_KEY, true)) {
        services_.loading.ShowLoadingLayer("第一次进入游戏初始化");
        services_.dao.save(FIRST_PLAY_KEY, false);
        return;
    }
    playButton_.setVisible(false);
    addLoadingWave(services_, *this, BUTTON_Y);
    after(LEAVING_SECONDS, [this] { services_.navigation.openMap({}); });
}

// Fits the saved sections to the number of rows in the level table, so that each section has an
// entry.
void GameStartScene::setSectionData() {
    SectionSave(services_.dao).resize(static_cast<int>(services_.tables.get<LevelTables>().section.size()));
}

void GameStartScene::cheat() {
    creTextButton(services_, *this, "全部三星", size().centre(), [this] {
        // Resizing comes first, so that the list read afterwards covers the whole table and each
        // entry is set to 3.
        setSectionData();
        const SectionSave sections(services_.dao);
        sections.setAll(std::vector<int>(sections.all().size(), 3));
    });
}

} // namespace quillomo
