/*
 * Makes a random order of the ball colours and uses it to replace one colour by another.
 */
#include "app/rules/level/BallOrder.h"

#include "app/rules/Dice.h"

#include <cstddef>

namespace quillomo {
namespace {

constexpr int FIRST_BALL = static_cast<int>(ElementId::YellowBall);
constexpr int LAST_BALL = static_cast<int>(ElementId::RedBall);

} // namespace

std::vector<ElementId> randomBall(Dice& dice) {
    std::vector<ElementId> order;
    // The range is inclusive, hence the + 1 to ask for as many numbers as there are colours.
    for (const int id : dice.myRandomRangeN(FIRST_BALL, LAST_BALL, LAST_BALL - FIRST_BALL + 1))
        order.push_back(static_cast<ElementId>(id));
    return order;
}

ElementId changeBallColor(ElementId id, const std::vector<ElementId>& order) {
    // The ball's distance from the first colour is its index in the order; at() throws if the
    // order is too short.
    return isBallColor(id) ? order.at(static_cast<std::size_t>(static_cast<int>(id) - FIRST_BALL)) : id;
}

} // namespace quillomo
