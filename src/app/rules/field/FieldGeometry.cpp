/*
 * Turns a touch into a cell, testing each sign before the cast, which truncates towards zero and
 * would put a small negative into cell 1.
 */
#include "app/rules/field/FieldGeometry.h"

namespace quillomo {

std::optional<Cell> getTargetGroundBallByTouchPos(FieldPoint touch) {
    const double across = touch.x - BEGIN_X;
    if (across < 0)
        return std::nullopt;
    const int column = static_cast<int>(across / X_DIS) + 1;
    const double up = touch.y - BEGIN_Y - (isOdd(column) ? 0 : BALL_RADIUS);
    if (up < 0)
        return std::nullopt;
    return Cell{column, static_cast<int>(up / Y_DIS) + 1};
}

} // namespace quillomo
