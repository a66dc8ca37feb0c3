/*
 * Decides which machines a landed group touches and what they then do. triggerMac pairs each
 * touched machine of a kind with the colour of one touching ball. From there the dyeing machines
 * go to applyDyeing, which recolours the field at once, and the others to packTriggeredMachines,
 * which turns them into balls with bombs and marks their blasts. blastMachineAt serves the bomb
 * chain, where a blast rather than a landing sets a machine off.
 */
#include "app/rules/elimination/Machines.h"

#include "app/rules/elimination/Blasts.h"
#include "app/rules/field/Field.h"

#include <algorithm>
#include <functional>

namespace quillomo {
namespace {

constexpr int DYEING_RINGS = 2;
constexpr int RANGE_MACHINE_BANG = 2;

// Height counts first, then an even column, which is drawn half a row higher, then the left side.
// At height 3, column 2 beats column 1 by 49, and column 1 beats column 3 by 2.
int getTriggerMacPriority(Cell cell) {
    return cell.nHeight * 100 + (isOdd(cell.nColumn) ? 0 : 50) + WIDTH - cell.nColumn;
}

/// The machines stay in their layer until the commit takes them with their balls.
BallGrid armMachines(Field& field, ElementId kind, BombType bomb, const BallGrid& landed) {
    BallGrid machines = triggerMac(field, kind, landed);
    for (const auto& [cell, color] : machines) {
        field.tbGroundBall.set(cell, color);
        field.tbBomb.set(cell, bomb);
    }
    return machines;
}

} // namespace

std::optional<BombType> blastMachineAt(const Field& field, Cell cell) {
    const auto machine = field.tbMachine.get(cell);
    if (machine == ElementId::RangeMac)
        return BombType::Range;
    if (machine == ElementId::RowMac)
        return BombType::Row;
    if (machine == ElementId::ColumnMac)
        return BombType::Column;
    // Reached with no machine in the cell, and also for lightning and dyeing machines, which a
    // blast does not set off.
    return std::nullopt;
}

BallGrid triggerMac(const Field& field, ElementId kind, const BallGrid& landed) {
    BallGrid triggered;
    for (const auto& [cell, machine] : field.tbMachine) {
        if (machine != kind)
            continue;
        // Priorities inside the field are above zero, so the first landed neighbour is accepted,
        // and a better one overwrites its colour.
        int bestPriority = 0;
        for (const Cell neighbour : Neighbours(cell)) {
            if (landed.has(neighbour) && getTriggerMacPriority(neighbour) > bestPriority) {
                bestPriority = getTriggerMacPriority(neighbour);
                triggered.set(cell, landed.at(neighbour));
            }
        }
    }
    return triggered;
}

void applyDyeing(Field& field, const BallGrid& dyeingMachines) {
    // Starting with the machines themselves keeps another machine nearby from changing their
    // colour.
    BallGrid dyed = dyeingMachines;
    for (const auto& [machine, color] : dyeingMachines) {
        for (const Cell cell : getAroundPos(machine, DYEING_RINGS)) {
            // Where the rings of two machines overlap, the machine visited first gives the colour.
            if (field.tbGroundBall.has(cell) && !dyed.has(cell))
                dyed.set(cell, color);
        }
    }
    for (const auto& [cell, color] : dyed) {
        field.tbMachine.erase(cell);
        field.tbGroundBall.set(cell, color);
        // Diamonds and rewards depend on the colour of their ball, so they change with it.
        if (field.tbDiamond.has(cell))
            field.tbDiamond.set(cell, diamondOfColor(color));
        if (field.tbReward.has(cell))
            field.tbReward.set(cell, rewardOfColor(color));
    }
}

void packTriggeredMachines(Field& field, PassMaps& maps, const BallGrid& landed) {
    // All four kinds are armed before the first blast is marked, so each blast already finds the
    // other machines as coloured balls. A lightning blast can thus take one whose new colour it
    // shares.
    const BallGrid lightning = armMachines(field, ElementId::LightningMac, BombType::SameColor, landed);
    const BallGrid range = armMachines(field, ElementId::RangeMac, BombType::Range, landed);
    const BallGrid row = armMachines(field, ElementId::RowMac, BombType::Row, landed);
    const BallGrid column = armMachines(field, ElementId::ColumnMac, BombType::Column, landed);

    for (const Cell cell : range.cells())
        packBlast(field, maps, RangeBlast{.centre = cell, .nBang = RANGE_MACHINE_BANG});
    for (const Cell cell : row.cells())
        packBlast(field, maps, RowBlast{.tbTippingPoints = {cell}});
    for (const Cell cell : column.cells())
        packBlast(field, maps, ColumnBlast{.tbTippingPoints = {cell}});
    for (const auto& [cell, color] : lightning)
        packBlast(field, maps, SameColorBlast{{{color, cell}}, SameColorSource::LightningMachine});
}

std::vector<Cell> lightningPath(const PassMaps& maps) {
    std::vector<Cell> path = maps.tbLightningElim.toVector();
    // The sort has to be stable, because the order within a row is the one that toVector delivers.
    std::ranges::stable_sort(path, std::greater{}, &Cell::nHeight);
    return path;
}

} // namespace quillomo
