/*
 * Drives elimination passes through stages linked by delays, animation callbacks and two orders. A
 * search goes through monster harm, dyeing and machines before the removal is shown; a blast goes
 * straight to the removal. Then the field is committed and the fall is planned and played. A fall
 * that moved something starts another search, and one that did not ends the chain with
 * onPassesOver_. The stages share pass_, so only one pass may be under way at a time, which
 * running_ marks.
 */
#include "app/scenes/play/passes/PassRunner.h"

#include "app/modules/Services.h"
#include "app/modules/SoundManage.h"
#include "app/rules/elimination/Machines.h"
#include "app/rules/elimination/MonsterHarms.h"
#include "app/rules/elimination/PassCounts.h"
#include "app/scenes/hud/GameStateLayer.h"
#include "app/scenes/pets/PetForGameMain.h"
#include "app/scenes/play/FieldEffects.h"
#include "app/scenes/play/MonsterHarm.h"
#include "app/scenes/play/PlayContext.h"
#include "app/scenes/play/ProducedBombs.h"
#include "app/scenes/play/passes/BlastEffects.h"
#include "app/scenes/play/passes/TargetFlights.h"
#include "app/ui/effects/EffectId.h"
#include "base/Log.h"

#include <utility>
#include <variant>

namespace quillomo {
namespace {

/// The breath before a search, and before a fall-down.
constexpr double STAGE_DELAY = 0.05;
constexpr int SUPER_BOMB_RANGE = 4;
constexpr int AEROLITE_RANGE = 4;
constexpr int STONE_CRACK_SOUND = 2024;

} // namespace

// The two orders are the points where a pass waits for several animations at once. Their lambdas
// hold this, so the runner must stay alive and in place while the orders can still run.
PassRunner::PassRunner(PlayContext& play, ProducedBombs& bombs, MonsterHarm& harm, TargetFlights& flights,
                       Callback onPassesOver)
    : play_(play), bombs_(bombs), harm_(harm), flights_(flights), onPassesOver_(std::move(onPassesOver)),
      player_(play, harm, flights) {
    // Machines are worked out only after the harm has settled and the dyed colours have been
    // applied to the field.
    play.orders.define(
        Order::PoundMacElim,
        {.funActivateCondition = [this] { return harm_.isSettled() && nDyeingCount_.isZero(); },
         .funExecuteResult = [this] { poundMacElim(); }});
    // The commit has to wait for the player, because hiding an entry still reads its ball from the
    // field.
    play.orders.define(Order::FinishOnceElimAni,
                       {.funActivateCondition =
                            [this] { return player_.isOver() && harm_.isSettled() && flights_.isSettled(); },
                        .funExecuteResult = [this] { callfunAfterOnceElimination(); }});
}

void PassRunner::prepareFindSameColorBall(const BallGrid& tbStopBall, StopCause cause) {
    begin();
    // The balls are on the field before the delay, so they are visible at once and the later
    // search finds them there.
    stop2Ground(play_.field, tbStopBall);
    play_.view.refresh(FieldLayer::Ball);
    // The grid is captured by copy, since the caller's may be gone when the delay is over.
    play_.scene.after(STAGE_DELAY, [this, tbStopBall, cause] { startFindSameColorBall(tbStopBall, cause); });
}

void PassRunner::packMacElimData() {
    harm_.harmMonsters(landingHarms(play_.field, pass_.landedCells()));
    // Dyeing starts before the order is sent, so its count is already held when the condition is
    // checked. With no dyeing machines the order waits for the harm alone.
    runDyeingAni(pass_.dyeing(play_.field));
    play_.orders.sendOrder(Order::PoundMacElim);
}

void PassRunner::useBlast(const Blast& blast) {
    // Null for the other kinds of blast, which have no radius to check here.
    const auto* range = std::get_if<RangeBlast>(&blast);
    // The refusal comes before begin, so a radius of 0 leaves running_ and pass_ as they were.
    if (range && range->nBang <= 0) {
        logError("爆炸半径 <= 0");
        return;
    }
    begin();
    if (range && !range->bSuperBomb)
        playEffectProps1(play_, range->centre);
    pass_ = EliminationPass::ofBlast(play_.field, blast);
    startElimination();
}

void PassRunner::superBombLanding(Cell cell) {
    useBlast(RangeBlast{.centre = cell, .nBang = SUPER_BOMB_RANGE, .bProps = true});
}

void PassRunner::blastAerolite(Cell cell) {
    // bSuperBomb keeps useBlast from playing the item effect. superBombLanding leaves the flag
    // unset, so there the effect is played.
    useBlast(RangeBlast{
        .centre = cell, .nBang = AEROLITE_RANGE, .bProps = true, .bElimMac = true, .bSuperBomb = true});
}

void PassRunner::explodeAllBombs() {
    begin();
    pass_ = EliminationPass::ofAllBombs(play_.field);
    startElimination();
}

void PassRunner::fallDownBehavior() {
    begin();
    fallDown(installFreeFallData(play_.field));
}

void PassRunner::begin() {
    if (running_)
        logError("An elimination pass has started while another is running");
    running_ = true;
    // Emptied so that a pass that only falls carries nothing over from the one before.
    pass_ = {};
}

void PassRunner::startFindSameColorBall(const BallGrid& tbStopBall, StopCause cause) {
    pass_ = EliminationPass::startFindSameColorBall(play_.field, tbStopBall, cause);
    if (pass_.maps().checkAnyEli())
        play_.layerGameState.addEliminateTimes();
    // A pass held by the guide stops here with running_ still set, until packMacElimData is called
    // from outside.
    if (!play_.guide.holdsPass())
        packMacElimData();
}

void PassRunner::runDyeingAni(const BallGrid& machines) {
    for (const Cell cell : machines.cells()) {
        // The hold is taken as the callback is made, one for each machine, and released when its
        // effect ends.
        const auto ended = [this, machines, running = nDyeingCount_.hold()] {
            running.release();
            // Only the last effect to end applies the dyeing, for all machines together: with
            // three running, the first two callbacks leave counts of 2 and 1 and do nothing more.
            if (nDyeingCount_.isZero())
                callfunAfterDyeingAni(machines);
        };
        playFieldEffect(play_, effectId::ITEM_BLAST, cellPosition(cell), ended);
    }
}

void PassRunner::callfunAfterDyeingAni(const BallGrid& machines) {
    applyDyeing(play_.field, machines);
    play_.view.refresh();
}

void PassRunner::poundMacElim() {
    // Must come before the lightning and the timeline, which both read the maps it works on.
    pass_.poundMacElim(play_.field);
    playLightningAni(play_, pass_.maps());
    startElimination();
}

void PassRunner::startElimination() {
    reportPass();
    Timeline timeline = installEliminationInfo(play_.field, pass_.maps());
    for (const auto& [color, count] : taskBallsOf(play_.field, timeline))
        play_.state.tbTaskFinishBall[color] += count;
    if (!timeline.empty())
        announcePlayback(timeline);
    // The timeline is moved away here, so the task counts, the produced bombs and the pet must
    // have read it before.
    player_.playEliminationAni(pass_.maps(), std::move(timeline));
    // Sent for an empty timeline too: the player is then over at once, and the pass still reaches
    // its commit, its fall and its end.
    play_.orders.sendOrder(Order::FinishOnceElimAni);
}

void PassRunner::reportPass() {
    const ScoreAnswer answer = play_.layerGameState.setAllData(
        packEliminationData(play_.field, pass_, play_.state.phases.isItemMode()));
    const std::optional<Cell> source = pass_.tbFlySrcTippingPoint();
    // A bomb is launched only if the score earned one and the pass has a cell for it to fly from;
    // after that a target must be found as well.
    if (!answer.bomb || !source)
        return;
    if (const auto target = packRandomBombData(play_.field, pass_.maps(), bombs_.tbProducedBomb().cells(),
                                               answer.bombCell, play_.services.dice))
        bombs_.launch(*source, *target, *answer.bomb);
}

void PassRunner::announcePlayback(const Timeline& timeline) {
    bombs_.playbackBegan(pass_.maps().tbEliPriority.cells());
    // The pet gets energy only from a pass that eliminates something, and only while the level is
    // not won.
    if (pass_.maps().checkAnyEli() && play_.state.win == WinStage::None)
        feedPet(timeline);
}

void PassRunner::feedPet(const Timeline& timeline) {
    std::vector<EnergySource> sources;
    // Steps count from 1 so that the delays follow the playback: entries of the third step get 3 *
    // 0.05 = 0.15 s.
    for (std::size_t step = 1; step <= timeline.size(); ++step) {
        for (const TimelineEntry& entry : timeline[step - 1])
            sources.push_back(
                {cellPosition(entry.cell), static_cast<double>(step) * TimelinePlayer::ELIMI_INTERVAL});
    }
    if (const auto skill = play_.pet.addPetEn(tbBallElimination().count(), sources))
        play_.state.tbPetSkillInventory.push_back(*skill);
}

void PassRunner::callfunAfterOnceElimination() {
    harm_.resetAllMonsterMarkHarm();
    if (!play_.state.phases.isPetPhase() && pass_.maps().checkAnyEli())
        play_.state.bElimThisRround = true;

    const CommitOutcome outcome = pass_.commit(play_.field);
    // Birds fly only now, because the player leaves them in sight until the commit.
    for (const Cell cell : outcome.freedBirds)
        flights_.flyObject(cell, ElementId::Bird);
    if (outcome.crackedStone)
        play_.services.sound.play(STONE_CRACK_SOUND);
    play_.view.refresh();

    if (player_.hadSteps())
        play_.layerGameState.OpenUpdateScore();
    bombs_.passCommitted();
    // Planned after the commit, so that the fall sees the gaps it left.
    fallDown(pass_.planFall(play_.field));
}

void PassRunner::fallDown(const FallPlan& fall) {
    play_.scene.after(STAGE_DELAY, [this, fall] { executeFallDownAnimation(fall); });
}

void PassRunner::executeFallDownAnimation(const FallPlan& fall) {
    bombs_.fallDownBegan(fall.objectRows.cells());
    play_.view.runFallDown(fall.objectRows, fall.monsterRows,
                           [this, fall] { callfunAfterFallDownAnimation(fall); });
}

void PassRunner::callfunAfterFallDownAnimation(const FallPlan& fall) {
    bombs_.fallDownEnded();
    const BallGrid moved = vacant2NewStopBall(play_.field, fall);
    play_.view.refresh();
    play_.deadLine.refresh(play_.field);
    // Cleared before going on, since the chained search calls begin, which would report an
    // overlap, and onPassesOver_ may start a pass as well.
    running_ = false;
    if (fall.ifHaveVacant())
        prepareFindSameColorBall(moved, StopCause::Fall);
    else
        onPassesOver_();
}

} // namespace quillomo
