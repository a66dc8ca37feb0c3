/*
 * Lists the landings a group can reach by turning first and then sliding left or right until the
 * way is blocked.
 */
#include "support/Moves.h"

#include "app/rules/field/FallingGroup.h"

#include <algorithm>

namespace quillomo {
namespace {

constexpr int TURNS_IN_A_CIRCLE = 6;

// The first move to reach a landing stays, so one with fewer turns wins over a later one.
void addIfNew(std::vector<Move>& moves, const FallingGroup& group, int turns) {
    const FieldGrid<ElementId> landing = group.landingBalls();
    if (std::ranges::find(moves, landing, &Move::landing) == moves.end())
        moves.push_back({turns, group.centre().nColumn, landing});
}

} // namespace

std::vector<Move> possibleMoves(FallingGroup group, const Field& field) {
    std::vector<Move> moves;
    moves.reserve(std::size_t{TURNS_IN_A_CIRCLE} * WIDTH);
    for (int turns = 0; turns < TURNS_IN_A_CIRCLE; ++turns) {
        addIfNew(moves, group, turns);
        for (const int way : {-1, 1}) {
            for (FallingGroup shifted = group; shifted.moveHresult(way, field);)
                addIfNew(moves, shifted, turns);
        }
        // Turns follow one another, so a refused one ends the search.
        if (!group.fallBallAfterRotation(field))
            break;
    }
    return moves;
}

} // namespace quillomo
