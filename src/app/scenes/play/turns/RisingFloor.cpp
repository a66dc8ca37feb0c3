/*
 * Works out how many rows the field needs and brings them in one by one: a row is animated,
 * entered into the field, and followed by a short pause. rowsToCome_ and done_ belong to the raise
 * in progress, so another must not start before it has called back.
 */
#include "app/scenes/play/turns/RisingFloor.h"

#include "app/rules/elimination/RaisePlan.h"
#include "app/scenes/hud/GameStateLayer.h"
#include "app/scenes/play/PlayContext.h"

#include <utility>

namespace quillomo {
namespace {

constexpr double RAISE_DELAY = 0.1;

} // namespace

int RisingFloor::takeRowsToRaise() {
    if (isHaveObjectOverDeadline(play_.field))
        return 0;
    const RaiseLimit limit = play_.layerGameState.provider().getJackingLimit();
    PlayState& state = play_.state;
    // With a step of 3, the cycles 2, 5 and 8 are due. The flag is used up only on such a cycle,
    // so asking again changes the answer.
    const bool isStepDue =
        (state.nFallCycle + 1) % limit.nStep == 0 && std::exchange(state.bNewFallRaise, false);
    return rowsToRaise(play_.field, limit.tbRaiseAmount, isStepDue);
}

void RisingFloor::raise(int rows, Callback done) {
    const RaiseRows dealt = play_.layerGameState.provider().jackingBubble(
        {.nRaiseHeight = rows, .nDifficulty = play_.state.nDifficulty});
    if (!dealt || dealt->empty()) {
        play_.view.refresh();
        done();
        return;
    }
    rowsToCome_.assign(dealt->begin(), dealt->end());
    done_ = std::move(done);
    raiseNextRow();
}

void RisingFloor::raiseNextRow() {
    play_.view.runRaise(rowsToCome_.front(), [this] { callfunAfterOnceRaiseAni(); });
}

void RisingFloor::callfunAfterOnceRaiseAni() {
    // The row stays at the front during its animation because it is read again here.
    groundObjectRaise(play_.field, rowsToCome_.front());
    rowsToCome_.pop_front();
    play_.view.refresh();
    if (rowsToCome_.empty())
        std::exchange(done_, nullptr)();
    else
        play_.scene.after(RAISE_DELAY, [this] { raiseNextRow(); });
}

} // namespace quillomo
