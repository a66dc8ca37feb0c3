/*
 * Draws random fields for tests and checks that no cell holds things that cannot go together.
 * Monsters are placed first, then the cells still free are filled one by one, and at the end
 * whatever hangs in the air is let fall. The check reads any field, whether drawn here or reached
 * in play.
 */
#pragma once

#include "app/rules/Dice.h"
#include "app/rules/elimination/Gravity.h"
#include "app/rules/field/Field.h"
#include "app/rules/level/Draws.h"

#include <algorithm>
#include <string>
#include <vector>

namespace quillomo {
namespace random_field {

// Draws by number, both ends included, so each number between the two has to be an id that suits
// the caller.
inline ElementId drawBetween(ElementId first, ElementId last, Dice& dice) {
    return toElementId(dice.myRandomRange(toNumber(first), toNumber(last)));
}

inline CellContent drawBall(const std::vector<ElementId>& colors, Dice& dice) {
    const ElementId color = drawFrom(colors, dice);
    CellContent content{.ball = color};
    // Of 30 equal draws, 1 to 4 give a bomb, 5 a diamond, 6 a reward and 7 a rainbow ball; the
    // other 23 leave the ball plain. The cast relies on the bomb types being numbered 1 to 4.
    const int load = dice.myRandomRange(1, 30);
    if (load <= 4)
        content.bomb = static_cast<BombType>(load);
    else if (load == 5)
        content.diamond = diamondOfColor(color);
    else if (load == 6)
        content.reward = rewardOfColor(color);
    else if (load == 7)
        content.ball = ElementId::Rainbow;
    // Drawn apart from the load, so a ball with a bomb can be covered too. One draw in 20 gives a
    // fuzzball and two give ice.
    if (const int cover = dice.myRandomRange(1, 20); cover <= 3)
        content.obstacle = newObstacle(cover == 1 ? ElementId::Fuzzball : ElementId::Ice);
    return content;
}

inline CellContent drawContent(const std::vector<ElementId>& colors, Dice& dice) {
    // The limits add up: 8 in 100 cells stay empty, 5 get a machine, 4 a bird, 9 another obstacle
    // and 74 a ball.
    const int kind = dice.myRandomRange(1, 100);
    if (kind <= 8)
        return {};
    if (kind <= 13)
        return {.machine = drawBetween(ElementId::DyeingMac, ElementId::ColumnMac, dice)};
    if (kind <= 17)
        return {.obstacle = newObstacle(ElementId::Bird)};
    if (kind <= 26)
        return {.obstacle = newObstacle(drawBetween(ElementId::Ice, ElementId::Stone, dice))};
    return drawBall(colors, dice);
}

inline void addMonsterIfRoom(Field& field, int rows, Dice& dice) {
    const MonsterStats stats{
        .hp = dice.myRandomRange(2, 40), .round = dice.myRandomRange(1, 3), .num = dice.myRandomRange(0, 3)};
    const ElementId kind = drawBetween(ElementId::Slime, ElementId::BlueSnail, dice);
    // `rows` has to be at least 2, or the range for the height is empty.
    const MonsterRecord monster =
        newMonster(kind, {dice.myRandomRange(1, WIDTH), dice.myRandomRange(2, rows)}, stats);
    // A monster that does not fit is dropped without another try, so the field may hold fewer than
    // were drawn.
    if (std::ranges::none_of(monster.tbGrids, [&field](Cell cell) { return field.isObjectExist(cell); }))
        field.createNewMonster(monster);
}

} // namespace random_field

/// A field at rest, two to eight rows high, that mixes every kind of object.
inline Field randomField(const std::vector<ElementId>& colors, Dice& dice) {
    Field field;
    const int rows = dice.myRandomRange(2, 8);
    for (int monsters = dice.myRandomRange(0, 3); monsters > 0; --monsters)
        random_field::addMonsterIfRoom(field, rows, dice);
    for (const Cell cell : fieldCells(rows)) {
        if (!field.isObjectExist(cell))
            field.setContent(cell, random_field::drawContent(colors, dice));
    }
    vacant2NewStopBall(field, installFreeFallData(field));
    return field;
}

/// What is wrong with the things that share a cell; empty if nothing is.
inline std::string sharingFault(const Field& field) {
    for (const Cell cell : fieldCells()) {
        const CellContent held = field.contentAt(cell);
        const auto monsters = std::ranges::count_if(field.tbMonsterList, [cell](const auto& entry) {
            return std::ranges::count(entry.second.tbGrids, cell) > 0;
        });
        // A cover and its ball make one thing: together they count 1, while a ball and a machine
        // in one cell count 2.
        const bool isCovered = held.ball && held.obstacle && canCoverBall(held.obstacle->nId);
        const auto things =
            monsters + (held.ball ? 1 : 0) + (held.machine ? 1 : 0) + (held.obstacle && !isCovered ? 1 : 0);
        const std::string place = std::to_string(cell.nColumn) + ", " + std::to_string(cell.nHeight);
        if (things > 1)
            return "two things share the cell " + place;
        if (!held.ball && (held.bomb || held.diamond || held.reward))
            return "something is carried by no ball in the cell " + place;
    }
    return {};
}

} // namespace quillomo
