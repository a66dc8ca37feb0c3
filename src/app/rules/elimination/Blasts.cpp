/*
 * Turns a blast into marks on the maps of a pass: which cells are hit, which obstacles break,
 * which balls go, and at which step. `packBlast` picks the overload for the kind of blast, and the
 * packing methods all hit their cells through `strike`. The field is only read; the results gather
 * in the maps. Ranges, rows and columns take their steps from `rippleStep`, blasts of one colour
 * from `beamStep`.
 */
#include "app/rules/elimination/Blasts.h"

#include "app/rules/elimination/BombChain.h"
#include "app/rules/elimination/Machines.h"
#include "app/rules/elimination/PassMaps.h"
#include "app/rules/field/Field.h"

#include <cstddef>

namespace quillomo {
namespace {

constexpr int POINTS_PER_STEP = 50;
// Caps each colour of a pet skill separately, not the skill as a whole.
constexpr std::size_t PET_SKILL_BALLS_PER_COLOR = 5;

class BlastPacker {
public:
    BlastPacker(const Field& field, PassMaps& maps) : field_(field), maps_(maps) {}

    void operator()(const RangeBlast& blast) { packRangeBombData(blast); }
    void operator()(const RowBlast& blast) { packRowBombData(blast.tbTippingPoints, blast.bProps); }
    void operator()(const ColumnBlast& blast) { packColumnBombData(blast.tbTippingPoints); }

    // Neither arm passes `bProps`, so ice is treated alike in the row and the column.
    void operator()(const CrossBlast& blast) {
        packRowBombData(blast.tbTippingPoints, false);
        packColumnBombData(blast.tbTippingPoints);
    }

    void operator()(const SameColorBlast& blast) {
        for (const BlastColor& color : blast.tbColor)
            packSameColorBombData(color, blast.source);
    }

private:
    void packRangeBombData(const RangeBlast& blast) {
        // Struck before the condition, since `strike` records the hit and must run whatever else
        // the centre holds. A monster in the centre gets a step only with `bElimMac`, unlike those
        // in the rings.
        const bool centreIsHit = strike(blast.centre, blast.bProps);
        if (centreIsHit || (blast.bElimMac && isMonster(blast.centre)) || isBlastMachine(blast.centre))
            maps_.markStep(blast.centre, 1);
        // `nBang` includes the centre: 1 is the centre alone, and 3 asks for the surroundings up
        // to distance 2.
        if (blast.nBang < 2)
            return;
        for (const Cell cell : getAroundPos(blast.centre, blast.nBang - 1)) {
            if (blast.bSuperBomb)
                maps_.tbSuperBombElim.insert(cell);
            // A super bomb takes any machine, other range blasts only the blast machines.
            const bool takesMachine = blast.bSuperBomb ? field_.tbMachine.has(cell) : isBlastMachine(cell);
            // `strike` has to stand first: behind the other tests it would be skipped for cells
            // with a monster, and their hit would go unrecorded.
            if (strike(cell, blast.bProps) || isMonster(cell) || takesMachine)
                maps_.markStep(cell, rippleStep(cell, blast.centre));
        }
    }

    void packRowBombData(const std::vector<Cell>& tbTippingPoints, bool bProps) {
        for (const Cell tippingPoint : tbTippingPoints) {
            // The whole row is hit from column 1 to `WIDTH`, wherever the tipping point lies; that
            // point matters only for the steps.
            for (Cell cell{1, tippingPoint.nHeight}; cell.nColumn <= WIDTH; ++cell.nColumn) {
                if (strike(cell, bProps) || isMonster(cell) || isBlastMachine(cell))
                    maps_.markStep(cell, rippleStep(cell, tippingPoint));
            }
        }
    }

    /// A machine in the column gets its step only when it goes off in the bomb chain.
    void packColumnBombData(const std::vector<Cell>& tbTippingPoints) {
        for (const Cell tippingPoint : tbTippingPoints) {
            for (Cell cell{tippingPoint.nColumn, 1}; cell.nHeight <= DEADLINE; ++cell.nHeight) {
                if (strike(cell, false) || isMonster(cell))
                    maps_.markStep(cell, rippleStep(cell, tippingPoint));
            }
        }
    }

    [[nodiscard]] bool isMonster(Cell cell) const { return field_.tbMonsterGrid.has(cell); }
    [[nodiscard]] bool isBlastMachine(Cell cell) const { return blastMachineAt(field_, cell).has_value(); }

    /// Says whether the cell held a ball or lost an obstacle. Without `bProps`, ice is left to break in
    /// place of its ball, and lone ice is not hit at all.
    bool strike(Cell cell, bool bProps) {
        // Recorded for every cell, even an empty one.
        maps_.tbExplosionSite.insert(cell);
        if (bProps)
            maps_.tbPropsElimBall.insert(cell);
        // With `bProps` any obstacle breaks, ice included; without it, any but ice.
        const bool breaks =
            field_.tbObstacle.has(cell) && (bProps || !field_.hasObstacle(cell, ElementId::Ice));
        if (breaks)
            maps_.tbBrokenObs.set(cell, ObstacleHit::Destroy);
        // `markBall` comes first so that it also runs where an obstacle breaks; the other way
        // round, the short circuit would leave it out.
        return maps_.markBall(field_, cell) || breaks;
    }

    void packSameColorBombData(const BlastColor& color, SameColorSource source) {
        std::vector<Cell> taken = getSameColorExplosionRange(field_, color.color).toVector();
        // Without a ball of the colour there is nothing to mark, and `front()` below needs at
        // least one cell.
        if (taken.empty())
            return;
        // Keeps the first five in the order of the range: of 8 balls, 3 stay.
        if (source == SameColorSource::PetSkill && taken.size() > PET_SKILL_BALLS_PER_COLOR)
            taken.resize(PET_SKILL_BALLS_PER_COLOR);

        // Without a given centre the beams start from the first ball taken.
        const Cell centre = color.centre.value_or(taken.front());
        for (const Cell cell : taken) {
            strike(cell, source == SameColorSource::Item);
            maps_.markStep(cell, beamStep(cell, centre, POINTS_PER_STEP));
            if (source == SameColorSource::LightningMachine)
                maps_.tbLightningElim.insert(cell);
            if (source == SameColorSource::PetSkill)
                maps_.petSameColor.insert(cell);
        }
        // The centre is entered as a same-colour bomb for items and machines; the balls of a pet
        // skill are listed in `petSameColor` instead.
        if (source != SameColorSource::PetSkill)
            maps_.tbBombElimination.set(centre, BombType::SameColor);
    }

    const Field& field_;
    PassMaps& maps_;
};

} // namespace

void packBlast(const Field& field, PassMaps& maps, const Blast& blast) {
    // `std::visit` needs an overload for each kind of blast, so a new kind without one does not
    // compile.
    std::visit(BlastPacker(field, maps), blast);
}

// Searches from column 1 upwards, so the lowest occupied column wins; empty when the row holds no
// object.
std::optional<Cell> firstObjectInRow(const Field& field, int nHeight) {
    for (Cell cell{1, nHeight}; cell.nColumn <= WIDTH; ++cell.nColumn) {
        if (field.isObjectExist(cell))
            return cell;
    }
    return std::nullopt;
}

} // namespace quillomo
