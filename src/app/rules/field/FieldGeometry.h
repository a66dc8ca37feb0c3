#pragma once

#include "app/rules/field/Cell.h"

#include <optional>

namespace quillomo {

/// A position in the frame that all layers of the field share: 768 x 1136 points, y upwards.
struct FieldPoint {
    double x = 0;
    double y = 0;

    friend constexpr bool operator==(FieldPoint, FieldPoint) = default;
};

inline constexpr int BEGIN_X = 73;
inline constexpr int BEGIN_Y = 90;
inline constexpr int BALL_RADIUS = 31;
inline constexpr int BALL_DIAMETER = 2 * BALL_RADIUS;
/// The gap between two balls of a column.
inline constexpr int INTERSPACE = 4;
/// The row pitch.
inline constexpr int Y_DIS = BALL_DIAMETER + INTERSPACE;
/// The column pitch: the row pitch times sin 60°, rounded.
inline constexpr int X_DIS = 57;
/// Where the lowest row of a new falling group starts.
inline constexpr int FALLBALL_DEFAULTLINE = (HEIGHT - 1) * Y_DIS + BALL_RADIUS + 110;

/// The centre of a cell, which may lie outside the field.
[[nodiscard]] constexpr FieldPoint getGroundBallPos(Cell cell) {
    const int x = BEGIN_X - BALL_RADIUS + cell.nColumn * X_DIS;
    const int y = BEGIN_Y - (isOdd(cell.nColumn) ? BALL_RADIUS : 0) + cell.nHeight * Y_DIS;
    return {static_cast<double>(x), static_cast<double>(y)};
}

/// Where the ball of a new falling group starts; index 1 is the group's lowest row.
[[nodiscard]] constexpr FieldPoint getFallBallDefaultPos(int nColumn, int nIndex) {
    const int y = FALLBALL_DEFAULTLINE + (isOdd(nColumn) ? 0 : BALL_RADIUS) + (nIndex - 1) * Y_DIS;
    return {getGroundBallPos({nColumn, 1}).x, static_cast<double>(y)};
}

/// The cell under a touch: none left of or below the field, but with no bound to the right or above.
[[nodiscard]] std::optional<Cell> getTargetGroundBallByTouchPos(FieldPoint touch);

} // namespace quillomo
