/*
 * Opens the requested level after the unlock animation, unless a task pop-up comes first. In that
 * case the level waits until `resumeAfterTaskView` is called.
 */
#include "app/scenes/map/GameHallScene.h"

#include "app/modules/GuideLayer.h"
#include "app/modules/Services.h"
#include "app/scenes/map/GlideScroller.h"
#include "app/scenes/map/MapLayout.h"
#include "app/scenes/map/hub/HubFacts.h"

#include <utility>

namespace quillomo {

GameHallScene::GameHallScene(Services& services, MapEntryParams params)
    : MapScene(services, NEWER_MAP, std::move(params)) {
    // An empty optional compares as less than 0, so an entry without either level leaves the music
    // alone.
    if (entry().returnLv > 0 || entry().lv > 0)
        restartMusic();
    addAt<GlideScroller>(mapDepths::DRAG_LAYER, services.clock, path(), scenery(),
                         scrollRange(progress().levelCount))
        .scrollCheckpointLayer(startPosition());
}

void GameHallScene::updateTaskCoin() {
    setButtonState({{.tag = HubTag::Tasks, .red = hubFacts::claimableDailyTasks(services())}});
}

void GameHallScene::resumeAfterTaskView() {
    // The flag is cleared as it is read, so a second call doesn't open the level again.
    if (std::exchange(isOpenTaskView_, false))
        openRequestedLevel();
}

void GameHallScene::onEnter() {
    MapScene::onEnter();
    updateTaskCoin();
}

void GameHallScene::showNext() {
    // When no unlock is played the callback isn't used, and the next step has to be taken here.
    if (!playUnlock([this] { openNextLevel(); }))
        openNextLevel();
    isShowNew();
}

void GameHallScene::openNextLevel() {
    if (services().guide.getIsOpenGUide())
        return;
    isOpenTaskView_ = services().navigation.showTaskSuccess(*this);
    if (!isOpenTaskView_)
        openRequestedLevel();
}

} // namespace quillomo
