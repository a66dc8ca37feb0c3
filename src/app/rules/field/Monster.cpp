/*
 * Builds a monster at full health over its centre and the neighbouring cells, and shifts centre
 * and cells together so that they stay in step.
 */
#include "app/rules/field/Monster.h"

namespace quillomo {

void MonsterRecord::raise(int rows) {
    tbPos = tbPos.raised(rows);
    for (Cell& cell : tbGrids)
        cell = cell.raised(rows);
}

MonsterRecord newMonster(ElementId type, Cell centre, const MonsterStats& stats) {
    MonsterRecord monster{.nType = type,
                          .tbPos = centre,
                          .tbGrids = {centre},
                          .nHP = stats.hp,
                          .nCurHP = stats.hp,
                          .nInterval = stats.round,
                          .nAbility = stats.num};
    // A round of 3 starts the wait at 2; without a round, nCD stays empty.
    if (stats.round)
        monster.nCD = *stats.round - 1;
    for (const Cell cell : Neighbours(centre))
        monster.tbGrids.push_back(cell);
    return monster;
}

} // namespace quillomo
