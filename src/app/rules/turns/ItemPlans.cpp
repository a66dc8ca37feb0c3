/*
 * Works out what the items would do to a field, without changing it. The blast functions describe
 * a blast, `rainbowTargets` lists cells, and `adsorptionFall` gives fall distances; carrying them
 * out is left to the caller.
 */
#include "app/rules/turns/ItemPlans.h"

#include "app/rules/field/CellPicks.h"
#include "app/rules/field/Field.h"

#include <algorithm>
#include <map>

namespace quillomo {

Blast rangeItemBlast(Cell target, int propsBombBang) {
    return RangeBlast{.centre = target, .nBang = propsBombBang, .bProps = true, .bElimMac = true};
}

bool isSameColorItemTarget(const Field& field, Cell target) {
    return field.tbGroundBall.has(target) && !field.hasObstacle(target, ElementId::Fuzzball);
}

// The target must hold a ball, since its colour is read with `at`.
Blast sameColorItemBlast(const Field& field, Cell target, int nExtraColorElimination, Dice& dice) {
    const ElementId aimedColor = field.tbGroundBall.at(target);
    std::vector<BlastColor> colors = getRandomGroundBallColor(field, nExtraColorElimination + 1, dice);
    for (BlastColor& color : colors)
        color.centre.reset();
    const auto drawn = std::ranges::find(colors, aimedColor, &BlastColor::color);
    (drawn == colors.end() ? colors.front() : *drawn) = {aimedColor, target};
    return SameColorBlast{colors, SameColorSource::Item};
}

Blast hummingbirdBlast(const Field& field, int rows) {
    RowBlast blast{.tbTippingPoints = {}, .bProps = true};
    for (int height = 1; height <= rows; ++height) {
        if (const auto first = firstObjectInRow(field, height))
            blast.tbTippingPoints.push_back(*first);
    }
    return blast;
}

CellSet rainbowTargets(const Field& field) {
    const auto givesHold = [&field](Cell cell) {
        return field.tbGroundBall.has(cell) || field.tbObstacle.has(cell);
    };
    CellSet targets;
    for (const Cell cell : fieldCells(DEADLINE)) {
        if (!field.isObjectExist(cell) &&
            (cell.nHeight == 1 || std::ranges::any_of(Neighbours(cell), givesHold)))
            targets.insert(cell);
    }
    return targets;
}

FallPlan adsorptionFall(const Field& field) {
    FallPlan fall;
    for (int column = 1; column <= WIDTH; ++column) {
        // Counts the empty cells met so far, which is how far the next object falls. With objects
        // at heights 1, 4 and 6, the second falls 2 and the third 3. A monster stays put, so
        // counting restarts above it.
        int gaps = 0;
        for (Cell cell{column, 1}; cell.nHeight <= DEADLINE; ++cell.nHeight) {
            if (field.tbMonsterGrid.has(cell))
                gaps = 0;
            else if (!field.isObjectExist(cell))
                ++gaps;
            else if (gaps > 0)
                fall.objectRows.set(cell, gaps);
        }
    }
    return fall;
}

std::vector<BlastColor> getRandomGroundBallColor(const Field& field, int nColorAmount, Dice& dice) {
    std::map<ElementId, Cell> firstCells;
    // `emplace` keeps the first cell met for a colour, and lists a colour once however many balls
    // it has.
    for (const auto& [cell, ball] : field.tbGroundBall)
        firstCells.emplace(ball, cell);
    std::vector<BlastColor> colors;
    colors.reserve(firstCells.size());
    for (const auto& [color, cell] : firstCells)
        colors.push_back({color, cell});
    return pickSome(colors, nColorAmount, dice);
}

} // namespace quillomo
