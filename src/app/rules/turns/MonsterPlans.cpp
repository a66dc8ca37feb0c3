/*
 * Chooses which monsters act and which cells they act on. The two list functions also move the
 * cooldowns on, so they change the field and a further call counts as a further turn; the others
 * only read the field and draw from the dice.
 */
#include "app/rules/turns/MonsterPlans.h"

#include "app/rules/field/CellPicks.h"
#include "app/rules/field/Field.h"

#include <algorithm>

namespace quillomo {
namespace {

std::optional<Cell> getRandomMovablePos4Mao(Cell fuzzball, const CellSet& freeBalls, Dice& dice) {
    std::vector<Cell> around = getAroundPos(fuzzball, 1);
    std::erase_if(around, [&freeBalls](Cell cell) { return !freeBalls.has(cell); });
    return pickOne(around, dice);
}

} // namespace

// A monster without a cooldown is listed on each call. With an interval of 3 and a cooldown of 0,
// it is listed now and set to 2, then counts down to 1 and 0, and is listed again on the third
// call after this one.
std::vector<int> listSpitters(Field& field, ElementId kind) {
    std::vector<int> keys;
    for (auto& [key, monster] : field.tbMonsterList) {
        if (monster.nType != kind)
            continue;
        if (monster.nCD.value_or(0) == 0)
            keys.push_back(key);
        if (monster.nCD)
            monster.nCD = (monster.nCD == 0 ? monster.nInterval.value_or(1) : *monster.nCD) - 1;
    }
    return keys;
}

// `WoniuAttck` is only ever cleared here, when a monster still waits, so the caller has to set it
// beforehand. Monsters without a cooldown are listed without one being started.
std::vector<int> listLongMouths(Field& field, bool& WoniuAttck) {
    std::vector<int> keys;
    for (auto& [key, monster] : field.tbMonsterList) {
        if (monster.nType != ElementId::LongMouth)
            continue;
        if (const int wait = monster.nCD.value_or(0); wait != 0) {
            monster.nCD = std::max(wait - 1, 0);
            WoniuAttck = false;
            continue;
        }
        keys.push_back(key);
        if (monster.nCD && WoniuAttck)
            monster.nCD = monster.nInterval.value_or(1) - 1;
    }
    return keys;
}

std::optional<Cell> getRandomSpitBallSpace(const Field& field, Dice& dice) {
    std::vector<Cell> cells = fieldCells(DEADLINE);
    std::erase_if(cells, [&field](Cell cell) {
        // The spat ball must not hang in the air: it goes on the floor or on top of an object, in
        // an empty cell no higher than the column's safe height.
        const bool rests = cell.nHeight == 1 || field.isObjectExist(cell.raised(-1));
        return !rests || field.isObjectExist(cell) || cell.nHeight > topSafeHeight(cell.nColumn);
    });
    return pickOne(cells, dice);
}

std::optional<Cell> getRandomSpitIceSpace(const Field& field, Dice& dice) {
    return pickOne(plainBalls(field).toVector(), dice);
}

std::vector<Cell> getRandomSwallowBombSpace(const Field& field, int nAppetite, Dice& dice) {
    std::vector<Cell> bombs = field.tbBomb.cells().toVector();
    std::erase_if(bombs, [](Cell cell) { return cell.nHeight > DEADLINE; });
    return pickSome(bombs, nAppetite, dice);
}

std::vector<FuzzballJump> planFuzzballJumps(const Field& field, Dice& dice) {
    std::vector<FuzzballJump> jumps;
    CellSet freeBalls = field.tbGroundBall.cells();
    freeBalls -= field.tbObstacle.cells();
    for (const auto& [from, obstacle] : field.tbObstacle) {
        if (obstacle.nId != ElementId::Fuzzball)
            continue;
        if (const auto to = getRandomMovablePos4Mao(from, freeBalls, dice)) {
            // A ball taken by one fuzzball is closed to the rest, so no two jumps end in the same
            // cell. The cells being left are not opened, as they were excluded along with the
            // other obstacles.
            freeBalls.erase(*to);
            jumps.push_back({from, *to});
        }
    }
    return jumps;
}

} // namespace quillomo
