/*
 * Freezes play behind the pause panel and carries out the choice made there. Pausing sets the
 * phase, disables the pause button, stops the group and shows the panel; onClickResume undoes
 * this, unless a win has come in the meantime. Replay and exit end play through LevelEnd instead.
 * The flag bClickPauseEnable_ stays off until enable is called, and blocks both the button and
 * direct calls.
 */
#include "app/scenes/play/PauseControl.h"

#include "app/modules/Navigation.h"
#include "app/modules/Sdk.h"
#include "app/modules/Services.h"
#include "app/modules/SoundManage.h"
#include "app/modules/WhileAlive.h"
#include "app/scenes/hud/GameStateLayer.h"
#include "app/scenes/play/FallControl.h"
#include "app/scenes/play/ItemBar.h"
#include "app/scenes/play/LevelEnd.h"
#include "app/scenes/play/PauseGameLayer.h"
#include "app/scenes/play/PlayContext.h"
#include "app/scenes/play/RewardSequence.h"
#include "app/scenes/play/RoundFlow.h"
#include "app/ui/Style.h"
#include "platform/widgets/Button.h"

namespace quillomo {

PauseControl::PauseControl(PlayContext& play, ItemBar& itemBar, FallControl& fall, RoundFlow& rounds,
                           LevelEnd& levelEnd, RewardSequence& rewards)
    : play_(play), itemBar_(itemBar), fall_(fall), rounds_(rounds), levelEnd_(levelEnd), rewards_(rewards),
      sprPauseLayer_(play.scene.addAt<PauseGameLayer>(
          ZORDER_PAUSE_LAYER, play.services, play.isExtreme(),
          PauseGameLayer::Choices{.resume = [this] { onClickResume(); },
                                  .replay = [this] { replay(); },
                                  .help = [this] { play_.guide.showSpecialBubbles(); },
                                  .exit = [this] { exit(); }})) {
    itemBar.buttonPause().onClick([this] {
        // Tested here as well as in onClickPause, so that a tap before play has started makes no
        // click sound.
        if (!bClickPauseEnable_)
            return;
        play_.services.sound.play(sounds::CLICK);
        onClickPause();
    });
}

void PauseControl::onClickPause() {
    // Also keeps a pause from opening over a guide, a win in progress or a lost level.
    if (!bClickPauseEnable_ || play_.guide.isGuideOpen() || play_.state.win != WinStage::None ||
        play_.state.phases.isLost())
        return;
    play_.state.phases.setPaused(true);
    itemBar_.buttonPause().setEnabled(false);
    fall_.gamePause();
    sprPauseLayer_.setVisible(true);
    play_.services.sdk.showInterstitialAd();
}

const Node& PauseControl::panel() const {
    return sprPauseLayer_;
}

void PauseControl::hidePanel() const {
    sprPauseLayer_.setVisible(false);
}

void PauseControl::onClickResume() {
    hidePanel();
    // Play does not come back after a win that came during the pause. A round's tail that runs brings the
    // banner itself; otherwise the close orders it. The pause stays, and with it a round that it holds.
    if (play_.state.win != WinStage::None) {
        // Three things must hold: the win is noticed but has gone no further, no round's tail is
        // running, and no banner is ordered yet. Without the last test, the close could order a
        // second banner.
        const bool isBannerDue = play_.state.win == WinStage::Noticed &&
                                 !play_.state.phases.isTailRunning() && !rewards_.isBannerOrdered();
        if (isBannerDue)
            rewards_.orderReleasedBanner();
        return;
    }
    play_.state.phases.setPaused(false);
    // While an item is being used the item buttons stay disabled, and closing the panel must not
    // wake them. The pause button comes back in either case.
    itemBar_.setButtonLayerEnabled(!play_.state.phases.isItemMode());
    itemBar_.buttonPause().setEnabled(true);
    // A monster's action or the pet's skill keeps the clock standing past the close.
    play_.syncClock();
    rounds_.playOn();
}

// Play is not ended here: endGame goes along as a callback for the replay window to use. It is
// tied to the life of the scene, because it reaches this object through a captured pointer.
void PauseControl::replay() {
    play_.guide.replayChosen(sprPauseLayer_);
    play_.services.navigation.showReplay(play_.scene, play_.params.level,
                                         play_.layerGameState.provider().colors(),
                                         whileAlive(play_.scene, [this] { levelEnd_.endGame(); }));
}

// An extreme game is settled like a loss, with its result shown, while a normal level goes
// straight back to the map without one.
void PauseControl::exit() {
    if (play_.isExtreme()) {
        levelEnd_.gameLose();
    } else {
        levelEnd_.endGame();
        play_.services.navigation.returnToMap({.returnLv = play_.params.level});
    }
}

} // namespace quillomo
