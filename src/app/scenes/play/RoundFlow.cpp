/*
 * Leads each round from its new group through the landing to the verdict. `thisRoundResultCheck`
 * then carries out a revive, offers one or asks for the next group; what comes due during a pause
 * is held in `RoundPhases` until `playOn`. `funOpenReviveUI_` carries the offer from `noticeDead`
 * to the moment it can be opened.
 */
#include "app/scenes/play/RoundFlow.h"

#include "app/scenes/hud/GameStateLayer.h"
#include "app/scenes/play/FallControl.h"
#include "app/scenes/play/FieldActions.h"
#include "app/scenes/play/ItemBar.h"
#include "app/scenes/play/LevelEnd.h"
#include "app/scenes/play/PlayContext.h"
#include "app/scenes/play/PropMode.h"
#include "app/scenes/play/RoundTail.h"
#include "platform/scene/Action.h"
#include "platform/widgets/Button.h"

#include <utility>

namespace quillomo {
namespace {

// The three moves add up to zero (-8 + 15 - 7), so the scene ends where it stood, after 0.3 s.
Action screenShake() {
    return act::sequence({act::moveBy(0.1, {0, -8}), act::moveBy(0.1, {0, 15}), act::moveBy(0.1, {0, -7})});
}

} // namespace

void RoundFlow::startNextRound() {
    funOpenReviveUI_ = nullptr;
    if (!play_.state.phases.beginNextRound())
        return;
    parts_.itemBar.setButtonLayerEnabled(true);
    parts_.fall.executeNewFall();
}

void RoundFlow::land(const FieldGrid<ElementId>& balls) {
    play_.state.phases.startPasses();
    // The first entry is read unchecked, so `balls` must not be empty.
    const auto [cell, element] = *balls.begin();
    if (element == ElementId::SuperBomb) {
        play_.scene.runAction(screenShake());
        parts_.actions.passes.superBombLanding(cell);
    } else {
        play_.layerGameState.setStep(-1);
        parts_.actions.passes.prepareFindSameColorBall(balls, StopCause::Landing);
    }
}

void RoundFlow::thisRoundResultCheck() {
    if (parts_.fall.supply().nSuperBomb() == 0)
        play_.layerGameState.closeRollBG();
    parts_.levelEnd.checkOverTop();
    play_.state.phases.judge();
    if (play_.state.phases.isPlayEnded()) {
        // Once play has ended, only a revive granted earlier leads on; without one this call does
        // nothing.
        carryOutRevive();
        return;
    }
    play_.state.phases.awaitNextRound();
    // Behind the pause panel the offer of a revive waits for its close, as a new round does.
    if (funOpenReviveUI_ && play_.state.phases.isPaused())
        play_.state.phases.holdOffer();
    else if (funOpenReviveUI_)
        funOpenReviveUI_();
    else
        askForNextRound();
    play_.guide.roundEnded([this] { parts_.itemBar.buttonPause().setEnabled(false); });
}

void RoundFlow::askForNextRound() {
    play_.layerGameState.nextFall([this] { startNextRound(); });
}

void RoundFlow::noticeWin() {
    play_.state.win = WinStage::Noticed;
    // A round that is judged but not yet followed by another has no tail left to meet the win, so
    // its tail runs again.
    if (play_.state.phases.takeAwaitedRound())
        parts_.tail.repeatFromRaise();
}

void RoundFlow::noticeDead(LimitKind limit, Callback showResurrection, bool isSwiping) {
    funOpenReviveUI_ = std::move(showResurrection);
    // The offer opens at once only when the seconds run out over a group left alone; otherwise it
    // is kept for the round's verdict.
    const bool isCalm = play_.state.phases.isGroupFalling() && !isSwiping && !parts_.fall.isFastDropping() &&
                        !parts_.propMode.isItemChosen();
    if (limit == LimitKind::Time && isCalm) {
        parts_.fall.gamePause();
        funOpenReviveUI_();
    }
}

void RoundFlow::revive() {
    // A grant that cannot take effect yet stays due, and `thisRoundResultCheck` or `playOn` tries
    // it again.
    play_.state.phases.grantRevive();
    if (play_.state.phases.isPaused())
        play_.syncClock();
    carryOutRevive();
}

void RoundFlow::carryOutRevive() {
    // The offer of the seconds is the dialog that held the group, and closes with the revive.
    if (!play_.state.phases.takeRevive())
        return;
    funOpenReviveUI_ = nullptr;
    if (play_.deadLine.isOverTop()) {
        // A stage box that is due comes at the end of the hummingbird's round.
        play_.deadLine.setFrozen(false);
        // `takeRevive` refuses during a pause, so at this point the round begins and is not held.
        startNextRound();
        parts_.propMode.clearRowsForRevive();
    } else if (play_.state.phases.isGroupFalling()) {
        parts_.fall.gameResume();
    } else {
        askForNextRound();
    }
}

// The pause must be lifted before this call, or a due revive and a held round would be put off
// again. The revive goes first, since carrying it out also clears the offer.
void RoundFlow::playOn() {
    RoundPhases& phases = play_.state.phases;
    if (phases.isReviveDue())
        carryOutRevive();
    else if (phases.takeHeldOffer() && funOpenReviveUI_)
        funOpenReviveUI_();
    else if (phases.isRoundHeld())
        startNextRound();
    else if (!parts_.propMode.isItemChosen())
        parts_.fall.resumeFall();
}

} // namespace quillomo
