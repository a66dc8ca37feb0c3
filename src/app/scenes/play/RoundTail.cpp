/*
 * Runs a round from the end of its passes to its verdict: monsters, rising floor, pet skill. The
 * steps form a loop, since a raise or a skill can set off new passes that come back through
 * `callfunAfterAllElimination`; the pet phase tells these later turns from the first, so that the
 * monsters do not act again. A win noticed on the way turns the loop towards the banner, and later
 * win stages hand over to `RewardSequence::passesOver`.
 */
#include "app/scenes/play/RoundTail.h"

#include "app/rules/elimination/Gravity.h"
#include "app/scenes/hud/GameStateLayer.h"
#include "app/scenes/pets/PetForGameMain.h"
#include "app/scenes/play/FieldActions.h"
#include "app/scenes/play/LevelEnd.h"
#include "app/scenes/play/PlayContext.h"
#include "app/scenes/play/ProducedBombs.h"
#include "app/scenes/play/PropMode.h"
#include "app/scenes/play/RewardSequence.h"

#include <utility>

namespace quillomo {

RoundTail::RoundTail(PlayContext& play, const Parts& parts, Callback onRoundOver)
    : play_(play), parts_(parts), onRoundOver_(std::move(onRoundOver)) {
    const auto mayRise = [this] {
        return !isRising_ && !parts_.bombs.isHaveProducedBomb() && parts_.bombs.isStill();
    };
    play.orders.define(Order::Want2Raise, {.funActivateCondition = mayRise,
                                           .funCancelCondition = [this] { return isRising_; },
                                           .funExecuteResult = [this] { executeRaise(); }});
}

void RoundTail::callfunAfterAllElimination() {
    GameStateLayer& hud = play_.layerGameState;
    // The pet's own passes do not count here, so the round's eliminations are reported once and
    // the flag is cleared for the next.
    if (!play_.state.phases.isPetPhase())
        hud.addSuperBoomCount(std::exchange(play_.state.bElimThisRround, false));
    hud.resetEliminateTimes();
    hud.EliminateOver();
    if (play_.state.win <= WinStage::Noticed)
        parts_.levelEnd.checkOverTop();
    allCleanBehavior();
}

void RoundTail::allCleanBehavior() {
    const bool isAllClean = play_.state.win >= WinStage::BombsExplode && play_.field.checkAllClean();
    // The flag is touched only when the field is clean, so an earlier check does not use up the
    // one showing of the effect.
    if (isAllClean && !std::exchange(bAlreadyRunAllCleanAni_, true))
        play_.layerGameState.AllClearnEffect([this] { callfunAfterAllCleanAni(); }, true);
    else
        callfunAfterAllCleanAni();
}

void RoundTail::callfunAfterAllCleanAni() {
    PlayState& state = play_.state;
    const auto want2Raise = [this] { play_.orders.sendOrder(Order::Want2Raise); };
    if (state.win > WinStage::Noticed) {
        parts_.rewards.passesOver();
    } else if (!state.phases.isPetPhase()) {
        parts_.actions.monsters.monster1Behavior(want2Raise);
    } else if (state.win == WinStage::Noticed) {
        // With the pet phase closed, `executeRaise` goes on to `endAllRaise` even with no row to
        // raise, and there the ordered banner is released.
        state.phases.endPetPhase();
        parts_.rewards.orderBanner();
        want2Raise();
    } else if (state.tbPetSkillInventory.empty()) {
        endThisRound();
    } else {
        want2Raise();
    }
}

void RoundTail::repeatFromRaise() {
    // With no rows to raise and no skill stored, the repeat runs through `endAllRaise` and
    // `executePetSkill` to `callfunAfterAllCleanAni`, which orders the banner.
    play_.state.phases.startPasses();
    play_.orders.sendOrder(Order::Want2Raise);
}

void RoundTail::executeRaise() {
    PlayState& state = play_.state;
    if (state.phases.isPlayEnded()) {
        endThisRound();
    } else if (const int rows = parts_.actions.floor.takeRowsToRaise(); rows > 0) {
        state.phases.withdrawTouch();
        isRising_ = true;
        parts_.actions.floor.raise(rows, [this] { endAllRaise(); });
    } else if (!state.phases.isPetPhase()) {
        endAllRaise();
    } else if (state.win == WinStage::Noticed) {
        callfunAfterAllCleanAni();
    } else {
        endThisRound();
    }
}

void RoundTail::endAllRaise() {
    // Cleared first, because passes started below can order another raise, and that order is
    // cancelled while this flag is set.
    isRising_ = false;
    play_.view.refresh();
    if (isAnyObjectVacant(play_.field)) {
        parts_.actions.passes.fallDownBehavior();
        return;
    }
    play_.deadLine.refresh(play_.field);
    if (play_.state.phases.isItemMode())
        parts_.propMode.endUsingPropsTime(true);
    if (parts_.rewards.isBannerOrdered()) {
        play_.state.phases.judge();
        parts_.rewards.releaseBanner();
    } else {
        executePetSkill();
    }
}

void RoundTail::executePetSkill() {
    PlayState& state = play_.state;
    state.phases.beginPetPhase();
    if (state.tbPetSkillInventory.empty()) {
        callfunAfterAllCleanAni();
        return;
    }
    // The tail stops here while the guide holds the skill; it goes on when this method is called
    // again.
    if (play_.guide.holdsPetSkill())
        return;
    if (!play_.pet.PlayerSkillAi() ||
        !parts_.actions.petSkills.petSkillEnable(state.tbPetSkillInventory.front()))
        petSkillDisable();
}

void RoundTail::petSkillDisable() {
    // Reached only with a skill in the list, which `pop_front` needs.
    play_.state.tbPetSkillInventory.pop_front();
    callfunAfterAllCleanAni();
}

void RoundTail::endThisRound() {
    if (play_.state.phases.isItemMode())
        parts_.propMode.endUsingPropsTime(true);
    // The next round's tail must find the pet phase closed, or its monsters would be passed over.
    play_.state.phases.endPetPhase();
    play_.state.phases.judge();
    onRoundOver_();
}

} // namespace quillomo
