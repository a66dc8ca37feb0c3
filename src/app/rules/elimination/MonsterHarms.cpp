/*
 * Works out how many hit points each monster is to lose to landed balls, eliminated balls and
 * blasts, and leaves the field as it is. A monster that nothing hits gets no entry.
 */
#include "app/rules/elimination/MonsterHarms.h"

#include "app/rules/elimination/PassMaps.h"
#include "app/rules/field/Field.h"

namespace quillomo {
namespace {

constexpr int HARM_PER_LANDED_BALL = 1;
constexpr int HARM_PER_ELIMINATED_BALL = 2;

} // namespace

MonsterHarms landingHarms(const Field& field, const CellSet& landed) {
    MonsterHarms harms;
    for (const auto& [key, monster] : field.tbMonsterList) {
        const auto [column, height] = monster.tbPos;
        // The side cells follow the drop of odd columns: for a monster at column 3, height 5 they
        // are at height 6, but at column 4, height 5 they are at height 7.
        const int sideHeight = height + (isOdd(column) ? 1 : 2);
        for (const Cell top :
             {Cell{column - 1, sideHeight}, Cell{column, height + 2}, Cell{column + 1, sideHeight}}) {
            if (landed.has(top))
                harms[key] += HARM_PER_LANDED_BALL;
        }
    }
    return harms;
}

MonsterHarms normalAffectMonster(const Field& field, const PassMaps& maps) {
    MonsterHarms harms;
    for (const Cell ball : maps.tbBallElimination.cells()) {
        for (const Cell cell : Neighbours(ball)) {
            if (const auto key = field.tbMonsterGrid.get(cell)) {
                harms[*key] += HARM_PER_ELIMINATED_BALL;
                break;
            }
        }
    }
    return harms;
}

MonsterHarms explosionHarmMonster(const Field& field, const PassMaps& maps) {
    MonsterHarms harms;
    for (const auto& [cell, key] : field.tbMonsterGrid) {
        // Set rather than added, so that a monster with several cells in the blasts still loses
        // BLAST_HARM once.
        if (maps.tbExplosionSite.has(cell))
            harms[key] = BLAST_HARM;
    }
    return harms;
}

} // namespace quillomo
