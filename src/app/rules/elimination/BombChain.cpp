/*
 * Spreads explosions over the field in waves. recFindBomb starts from the balls and explosion
 * sites already marked in the PassMaps, and bomb2Elim turns the pattern of one bomb into further
 * marks and returns the cells that feed the next wave. Marks that should set off a bomb must
 * therefore be in the maps before the chain runs. Bombs leave the field here, while balls and
 * obstacles are merely marked for the commit.
 */
#include "app/rules/elimination/BombChain.h"

#include "app/rules/elimination/Machines.h"
#include "app/rules/elimination/PassMaps.h"
#include "app/rules/field/Field.h"

namespace quillomo {
namespace {

constexpr int POINTS_PER_BEAM_STEP = 25;

CellSet coveredCells(const Field& field, Cell origin, BombType bomb) {
    CellSet cells;
    switch (bomb) {
    case BombType::Range:
        for (const Cell cell : Neighbours(origin))
            cells.insert(cell);
        break;
    case BombType::Row:
        for (int column = 1; column <= WIDTH; ++column)
            cells.insert({column, origin.nHeight});
        break;
    case BombType::Column:
        for (int height = 1; height <= DEADLINE; ++height)
            cells.insert({origin.nColumn, height});
        break;
    case BombType::SameColor:
        if (const auto color = field.tbGroundBall.get(origin))
            cells = getSameColorExplosionRange(field, *color);
        break;
    }
    return cells;
}

} // namespace

void recFindBomb(Field& field, PassMaps& maps) {
    CellSet round = maps.tbBallElimination.cells();
    round |= maps.tbExplosionSite;
    CellSet tbBombChecked;
    while (!round.empty()) {
        CellSet nextRound;
        for (const Cell cell : round) {
            // Taking the bomb keeps it from going off twice. A machine is just read, so
            // tbBombChecked has to stop it from going off again within this call.
            const auto bomb = field.tbBomb.has(cell) ? field.tbBomb.take(cell) : blastMachineAt(field, cell);
            if (!bomb)
                continue;
            nextRound |= bomb2Elim(field, maps, cell, *bomb);
            maps.tbBombElimination.set(cell, *bomb);
        }
        tbBombChecked |= round;
        round = nextRound;
        // A cell enters at most one wave, which is what ends the loop when two machines reach each
        // other.
        round -= tbBombChecked;
    }
}

CellSet bomb2Elim(const Field& field, PassMaps& maps, Cell origin, BombType bomb) {
    const bool isSameColor = bomb == BombType::SameColor;
    const CellSet covered = coveredCells(field, origin, bomb);
    CellSet reached = covered;
    // A range pattern leaves out the bomb's own cell, so it is added here.
    if (!isSameColor)
        reached.insert(origin);

    CellSet passingOn;
    for (const Cell cell : reached) {
        // A fuzzball shelters only the bomb's own ball, and only when the pattern leaves that cell out.
        const bool isSheltered = field.hasObstacle(cell, ElementId::Ice) ||
                                 (!covered.has(cell) && field.hasObstacle(cell, ElementId::Fuzzball));
        // Ice shelters a ball but not a machine, which passes the blast on in either case.
        if ((!isSheltered && maps.markBall(field, cell)) || blastMachineAt(field, cell))
            passingOn.insert(cell);
        if (field.tbObstacle.has(cell))
            maps.tbBrokenObs.set(cell, ObstacleHit::Destroy);
        // Obstacles and monsters show the hit although they do not pass it on.
        if (passingOn.has(cell) || field.tbObstacle.has(cell) || field.tbMonsterGrid.has(cell)) {
            maps.tbExplosionSite.insert(cell);
            maps.markStep(cell, isSameColor ? beamStep(cell, origin, POINTS_PER_BEAM_STEP)
                                            : rippleStep(cell, origin));
        }
    }
    return passingOn;
}

CellSet getSameColorExplosionRange(const Field& field, ElementId color) {
    CellSet cells;
    for (const auto& [cell, ball] : field.tbGroundBall) {
        if (ball == color && !field.hasObstacle(cell, ElementId::Fuzzball))
            cells.insert(cell);
    }
    return cells;
}

} // namespace quillomo
