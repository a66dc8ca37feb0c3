/*
 * Brings play to a stop and hands over to the result. Both outcomes go through endGame, which
 * clears the falling group, tells the guide and closes the phases.
 */
#include "app/scenes/play/LevelEnd.h"

#include "app/scenes/hud/GameStateLayer.h"
#include "app/scenes/play/FallControl.h"
#include "app/scenes/play/PlayContext.h"

namespace quillomo {

void LevelEnd::checkOverTop() {
    DeadLineView& line = play_.deadLine;
    line.refresh(play_.field);
    if (line.isOverTop() || line.shown() != LineDanger::Over)
        return;
    line.setFrozen(true);
    if (play_.isExtreme()) {
        endGame();
        play_.layerGameState.showSuperResurrection();
    } else {
        gameLose();
    }
}

void LevelEnd::gameLose() {
    play_.state.phases.lose();
    // Leaving an extreme game from the pause panel comes here while still paused, so the panel
    // must go before the result appears.
    if (play_.state.phases.isPaused()) {
        play_.state.phases.setPaused(false);
        hidePausePanel_();
    }
    endGame();
    play_.layerGameState.gameOver();
}

void LevelEnd::gameWin() {
    endGame();
    play_.state.phases.win();
    play_.setGameState(GameState::Won);
}

void LevelEnd::endGame() {
    fall_.cleanFallBall();
    play_.guide.playEnded();
    play_.state.phases.endPlay();
}

} // namespace quillomo
