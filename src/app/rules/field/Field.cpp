/*
 * Keeps one grid for each kind of content, so a cell's content is gathered from, or spread over,
 * six grids. Monsters live in tbMonsterList, and tbMonsterGrid is derived from it: adding or
 * removing one here rebuilds the grid, while code that moves one must call synchronizeMonsterGrid
 * itself.
 */
#include "app/rules/field/Field.h"

#include <utility>

namespace quillomo {

CellContent Field::contentAt(Cell cell) const {
    return {.ball = tbGroundBall.get(cell),
            .diamond = tbDiamond.get(cell),
            .reward = tbReward.get(cell),
            .bomb = tbBomb.get(cell),
            .obstacle = tbObstacle.get(cell),
            .machine = tbMachine.get(cell)};
}

void Field::setContent(Cell cell, const CellContent& content) {
    tbGroundBall.assign(cell, content.ball);
    tbDiamond.assign(cell, content.diamond);
    tbReward.assign(cell, content.reward);
    tbBomb.assign(cell, content.bomb);
    tbObstacle.assign(cell, content.obstacle);
    tbMachine.assign(cell, content.machine);
}

CellContent Field::takeContent(Cell cell) {
    const CellContent content = contentAt(cell);
    setContent(cell, {});
    return content;
}

bool Field::isObjectExist(Cell cell) const {
    return tbGroundBall.has(cell) || tbObstacle.has(cell) || tbMachine.has(cell) || tbMonsterGrid.has(cell);
}

CellSet Field::objectCells() const {
    CellSet cells = tbGroundBall.cells();
    cells |= tbObstacle.cells();
    cells |= tbMachine.cells();
    return cells;
}

bool Field::hasObstacle(Cell cell, ElementId kind) const {
    // The has test comes first because at throws on an empty cell.
    return tbObstacle.has(cell) && tbObstacle.at(cell).nId == kind;
}

int Field::getHeight_GroundBall(int nColumn, bool bObstacle) const {
    for (Cell cell{nColumn, HEIGHT}; cell.nHeight >= 1; --cell.nHeight) {
        if (tbGroundBall.has(cell) || (bObstacle && tbObstacle.has(cell)))
            return cell.nHeight;
    }
    return 0;
}

int Field::getHeight_TopLimit(int nColumn, int nHeight) const {
    // From a start of 0 or less the loop does not run and the answer is 0, as if the floor were
    // the support.
    for (Cell cell{nColumn, nHeight}; cell.nHeight >= 1; --cell.nHeight) {
        if (isObjectExist(cell))
            return cell.nHeight;
    }
    return 0;
}

bool Field::checkAllClean() const {
    return tbGroundBall.empty() && tbObstacle.empty();
}

int Field::createNewMonster(MonsterRecord monster) {
    int key = 1;
    // A freed key is used again: with 1 and 3 taken, the new monster gets 2.
    while (tbMonsterList.contains(key))
        ++key;
    tbMonsterList.emplace(key, std::move(monster));
    synchronizeMonsterGrid();
    return key;
}

void Field::removeMonster(int key) {
    tbMonsterList.erase(key);
    synchronizeMonsterGrid();
}

void Field::synchronizeMonsterGrid() {
    // Clearing first drops the cells that a monster has left; where two overlap, the higher key is
    // written last and stays.
    tbMonsterGrid.clear();
    for (const auto& [key, monster] : tbMonsterList) {
        for (const Cell cell : monster.tbGrids)
            tbMonsterGrid.set(cell, key);
    }
}

} // namespace quillomo
