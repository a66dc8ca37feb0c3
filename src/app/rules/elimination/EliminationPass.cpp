/*
 * Runs the stages of one removal: marking, the reaction of machines, the commit and the plan for
 * the fall. A search or a blast fills maps_, and markConsequences then extends the marks to
 * obstacles, bombs and birds. After a search, dyeing comes next and poundMacElim follows. commit
 * changes the field according to the marks, and planFall has to see the field after that. The
 * cause and the moved group, kept from the start, decide which of these steps have an effect.
 */
#include "app/rules/elimination/EliminationPass.h"

#include "app/rules/elimination/BombChain.h"
#include "app/rules/elimination/Machines.h"
#include "app/rules/elimination/MatchSearch.h"
#include "app/rules/elimination/ObstacleDamage.h"
#include "app/rules/field/Field.h"

#include <algorithm>

namespace quillomo {
namespace {

/// A match ripples at half the speed of a blast.
constexpr int MATCH_STEPS_PER_RING = 2;

// The list must not be empty, since its first cell stands in when no preferred cell is found.
Cell tippingPointOf(const SameColorList& list, const CellSet& preferred) {
    const auto found = std::ranges::find_if(list, [&preferred](Cell cell) { return preferred.has(cell); });
    return found == list.end() ? list.front() : *found;
}

void excludingEliminationFromGround(Field& field, const PassMaps& maps) {
    for (const Cell cell : field.tbMachine.cells()) {
        if (maps.removesMachine(field, cell))
            field.tbMachine.erase(cell);
    }
    // The obstacle is written back because excludingObsData still has to crack or erase it; the
    // rest of the cell's content goes with the ball.
    for (const Cell cell : maps.tbBallElimination.cells())
        field.setContent(cell, {.obstacle = field.tbObstacle.get(cell)});
    for (const Cell cell : maps.tbBombElimination.cells())
        field.tbBomb.erase(cell);
}

CommitOutcome excludingObsData(Field& field, const PassMaps& maps) {
    CommitOutcome outcome;
    for (const Cell cell : maps.tbBrokenObs.cells()) {
        if (!maps.destroysObstacle(field, cell)) {
            // A hit that does not destroy lowers the state by one and leaves the obstacle in
            // place.
            --field.tbObstacle.at(cell).nState;
            outcome.crackedStone = true;
            continue;
        }
        // The kind must be read before the erase below empties the layer.
        if (field.hasObstacle(cell, ElementId::Bird))
            outcome.freedBirds.push_back(cell);
        field.tbObstacle.erase(cell);
    }
    return outcome;
}

} // namespace

EliminationPass EliminationPass::startFindSameColorBall(Field& field, const BallGrid& tbStopBall,
                                                        StopCause cause) {
    EliminationPass pass;
    pass.cause_ = cause;
    pass.tbOriginalFallBall_ = tbStopBall;
    // Copied before markConsequences, whose bomb chain takes bombs off the field; dyeing needs the
    // full layer to undo that.
    pass.tbBombOld_ = field.tbBomb;
    pass.markMatches(field);
    pass.markConsequences(field);
    return pass;
}

EliminationPass EliminationPass::ofBlast(Field& field, const Blast& blast) {
    EliminationPass pass;
    packBlast(field, pass.maps_, blast);
    pass.markConsequences(field);
    return pass;
}

EliminationPass EliminationPass::ofAllBombs(Field& field) {
    EliminationPass pass;
    for (const auto& [cell, bomb] : field.tbBomb) {
        bomb2Elim(field, pass.maps_, cell, bomb);
        // Recording the bomb here makes the commit erase it even if the chain that follows does
        // not come to its cell.
        pass.maps_.tbBombElimination.set(cell, bomb);
    }
    pass.markConsequences(field);
    return pass;
}

BallGrid EliminationPass::dyeing(Field& field) {
    if (cause_ != StopCause::Landing)
        return {};
    BallGrid machines = triggerMac(field, ElementId::DyeingMac, tbOriginalFallBall_);
    if (!machines.empty()) {
        // Clearing the maps alone would lose the bombs that the first chain took.
        field.tbBomb = tbBombOld_;
        maps_ = {};
    }
    return machines;
}

// The chain starts afresh from all marks, old and new. Bombs that went off earlier are gone from
// the field, so they do not repeat.
void EliminationPass::poundMacElim(Field& field) {
    if (cause_ == StopCause::Landing)
        packTriggeredMachines(field, maps_, tbOriginalFallBall_);
    // This second run matters even without machines: the balls that the first chain took now hit their
    // neighbours, and a bomb whose ice it broke goes off.
    markConsequences(field);
}

CommitOutcome EliminationPass::commit(Field& field) const {
    excludingEliminationFromGround(field, maps_);
    return excludingObsData(field, maps_);
}

// A pass that began with a blast or with all bombs has no moved group, so both sets stay empty and
// plain gravity applies.
FallPlan EliminationPass::planFall(const Field& field) const {
    LooseBalls loose;
    if (cause_ != StopCause::Landing)
        loose.ignored = tbOriginalFallBall_.cells();
    // After a removal the moved balls drop down their columns; without one they stay wherever a
    // neighbour holds them.
    if (maps_.checkAnyEli())
        loose.settling = tbOriginalFallBall_.cells();
    return installFreeFallData(field, loose);
}

CellSet EliminationPass::landedCells() const {
    return cause_ == StopCause::Landing ? tbOriginalFallBall_.cells() : CellSet{};
}

void EliminationPass::markMatches(const Field& field) {
    // A placed group does not match by itself: the search drops lists that lie wholly within it.
    // After a fall such lists count.
    const bool wasPlaced = cause_ != StopCause::Fall;
    const CellSet& moved = tbOriginalFallBall_.cells();
    for (const SameColorList& list : findSameColorLists(field, moved, wasPlaced)) {
        lastTippingPoint_ = wasPlaced ? tippingPointOf(list, moved) : list.front();
        for (const Cell cell : list) {
            maps_.markBall(field, cell);
            maps_.markStep(cell, rippleStep(cell, *lastTippingPoint_, MATCH_STEPS_PER_RING));
        }
    }
    // Copied before any blast is marked, so it keeps the matched balls apart from those that bombs
    // take.
    maps_.tbNormalEliBall = maps_.tbBallElimination;
}

void EliminationPass::markConsequences(Field& field) {
    addCenter2BrokenObs(field, maps_);
    addAround2BrokenObs(field, maps_);
    // The chain reads its starting cells from the maps, so it follows the marks above, and the
    // birds come last to see what it has reached.
    recFindBomb(field, maps_);
    addBird2BrokenObsByAround(field, maps_);
}

void stop2Ground(Field& field, const BallGrid& tbStopBall) {
    for (const auto& [cell, ball] : tbStopBall)
        field.tbGroundBall.set(cell, ball);
}

} // namespace quillomo
