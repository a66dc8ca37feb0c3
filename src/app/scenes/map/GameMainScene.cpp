/*
 * Sets up the older map round a flinging scroll view and shows the task pop-up at once, without
 * making the requested level wait for it.
 */
#include "app/scenes/map/GameMainScene.h"

#include "app/modules/GuideLayer.h"
#include "app/modules/Services.h"
#include "app/scenes/map/FlingScroller.h"
#include "app/scenes/map/MapLayout.h"
#include "app/ui/ResourceManager.h"
#include "app/ui/myTool.h"

#include <utility>

namespace quillomo {

namespace {

constexpr int BLOCKER_DEPTH = 1000;

} // namespace

GameMainScene::GameMainScene(Services& services, MapEntryParams params)
    : MapScene(services, OLDER_MAP, std::move(params)) {
    setName("GameMainScene");
    services.guide.setGuideID(*this);
    services.navigation.showTaskSuccess(*this);
    addAt<FlingScroller>(mapDepths::LEVEL_LAYER, path(), scenery(), scrollRange(progress().levelCount))
        .scrollTo(startPosition());
    // Tests only whether a value is present, so a `returnLv` of 0 restarts the music as well.
    if (entry().returnLv)
        restartMusic();
    ResourceManager::setSceneAutoCleanup(services, *this);
}

void GameMainScene::showNext() {
    isShowNew();
    // The blocker is created with the lambda, before the unlock starts, and goes before the level
    // opens.
    const auto finish = [this, blocker = NodeRef<>(creTouchLayer(services(), *this, 0, BLOCKER_DEPTH))] {
        blocker.remove();
        openRequestedLevel();
    };
    if (!playUnlock(finish))
        finish();
}

} // namespace quillomo
