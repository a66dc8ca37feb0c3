/*
 * Sets up one play of a level and joins its parts. The constructor fills the field and begins a
 * preview; the first round starts only when the preview and then the target display have called
 * back. After that the scene mostly passes calls on: notices of a win, a death or a loss go to the
 * round, reward and ending parts, guarded by the win stage that they share in `play_.state`.
 */
#include "app/scenes/play/GameScene.h"

#include "app/modules/LevelSession.h"
#include "app/modules/Sdk.h"
#include "app/modules/Services.h"
#include "app/modules/SoundManage.h"
#include "app/scenes/hud/GameStateLayer.h"
#include "app/scenes/pets/PetForGameMain.h"
#include "app/scenes/play/PlayScenery.h"
#include "app/ui/ResourceManager.h"
#include "base/Log.h"
#include "platform/widgets/Button.h"

#include <utility>

namespace quillomo {
namespace {

// A kind without stats is logged and skipped, so `stats.at` cannot throw and the level still
// opens.
void placeMonsters(Field& field, const FieldGrid<ElementId>& centres, const MonsterStatsByKind& stats) {
    for (const auto& [centre, kind] : centres) {
        if (stats.contains(kind))
            field.createNewMonster(newMonster(kind, centre, stats.at(kind)));
        else
            logError("the level has no stats for its monster {}", toNumber(kind));
    }
}

} // namespace

// The lambdas capture `this` and reach parts that are built later, such as `rounds_` from `fall_`.
// No part may call them before its target has been constructed.
GameScene::GameScene(Services& services)
    : Scene(services.director), play_(services, *this, services.level.tbPreFighttingSelectedProps()),
      itemBar_(play_),
      fall_(play_, itemBar_, [this](const FieldGrid<ElementId>& balls) { rounds_.land(balls); }),
      bombs_(play_), actions_(play_, bombs_, itemBar_, [this] { tail_.callfunAfterAllElimination(); }),
      propMode_(play_, itemBar_, fall_, actions_), touch_(play_, fall_, propMode_),
      levelEnd_(play_, fall_, [this] { pause_.hidePanel(); }),
      rewards_(play_, bombs_, actions_, levelEnd_, [this] { pause_.hidePanel(); }),
      tail_(play_, {actions_, bombs_, propMode_, levelEnd_, rewards_},
            [this] { rounds_.thisRoundResultCheck(); }),
      rounds_(play_, {itemBar_, fall_, actions_, propMode_, levelEnd_, tail_}),
      pause_(play_, itemBar_, fall_, rounds_, levelEnd_, rewards_) {
    setName("GameScene");
    ResourceManager::setSceneAutoCleanup(services, *this);
    play_.layerGameState.setParentScene(*this, *this);
    addScenery(play_);
    initGroundObjectShow();
    play_.state.items = ItemStrength::ofPassiveSkill(play_.pet.getPetPassiveSkill());
    every(OrderQueue::POLL_SECONDS, [this] { play_.orders.poll(); });
}

void GameScene::initGroundObjectShow() {
    LevelProvider& provider = play_.layerGameState.provider();
    InitialField initial = provider.getDownBubbleById();
    // The assignment replaces the whole field, so monsters can only be added after it, and the
    // pictures drawn after both.
    play_.field = std::move(initial.field);
    placeMonsters(play_.field, initial.monsterCentres, provider.getBossData());
    play_.view.refresh();
    executePreview(play_, std::move(initial.underFloor),
                   [this] { play_.layerGameState.showGameTarget([this] { start(); }); });
}

void GameScene::start() {
    pause_.enable();
    rounds_.startNextRound();
    play_.guide.playStarted();
}

void GameScene::onEnter() {
    // A request to leave the app acts like a press on pause. The callback holds `this`, so
    // `onExit` withdraws it.
    play_.services.sdk.onAppExit(*this, [this] { pause_.onClickPause(); });
}

void GameScene::onExit() {
    play_.services.sdk.withdrawAppExit();
    play_.services.sound.stopAllEffects();
}

const CellSet& GameScene::passCells() const {
    return actions_.passes.tbBallElimination().cells();
}

Vec2 GameScene::pauseButtonPosition() const {
    return itemBar_.buttonPause().worldPosition();
}

void GameScene::setClockRunning(bool running) {
    // The sense is inverted: `running == false` sets the guide's hold. The flag must be stored
    // before `syncClock` is called.
    play_.state.phases.setGuideHoldsClock(!running);
    play_.syncClock();
}

void GameScene::setPauseEnabled(bool enabled) {
    itemBar_.buttonPause().setEnabled(enabled);
}

void GameScene::setFieldTouchEnabled(bool enabled) {
    play_.layers.touchLayer.setTouchEnabled(enabled);
}

void GameScene::LoadGuide() {
    play_.guide.loadGuide(itemBar_, play_.layers.touchLayer);
}

void GameScene::noticeWin(WinNotice notice) {
    // A repeated notice at stage `Noticed` still passes and overwrites the remaining steps; later
    // stages ignore it.
    if (play_.state.win > WinStage::Noticed || !play_.state.phases.flightsSettled())
        return;
    rewards_.setWinRemainStep(notice.nStep);
    rounds_.noticeWin();
}

void GameScene::noticeDead(LimitKind limit, Callback showResurrection) {
    // Once a win has been noticed, running out of a limit no longer counts. `showResurrection` is
    // then dropped uncalled.
    if (play_.state.win == WinStage::None)
        rounds_.noticeDead(limit, std::move(showResurrection), touch_.isSwiping());
}

void GameScene::noticeLose(LimitKind /*limit*/) {
    if (play_.state.win == WinStage::None)
        levelEnd_.gameLose();
}

} // namespace quillomo
