/*
 * Steers a group through the air and keeps its landing place up to date. A ball's place is a cell
 * on the group's own lattice, while its altitude is stored apart and the common descent is taken
 * off in positionOf, so falling changes one number and no ball. Shifts and turns are tested
 * against the field before they change the places; then getLandingInfo must run, because
 * landingRows_ and closedBall_ fit only the places they were worked out for. moveVresult relies on
 * that stored landing and does not look at the field.
 */
#include "app/rules/field/FallingGroup.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>
#include <utility>

namespace quillomo {
namespace {

/// A shifting ball slips under a cell whose centre is more than this above its own.
constexpr double SIDEWAYS_HEADROOM = 32;
/// A group that has come down further than this is lifted when an item is chosen.
constexpr double LIFT_BEYOND_DESCENT = 368;

// Listed clockwise, so that one turn is the next value modulo 6.
enum class Direction { North, NorthEast, SouthEast, South, SouthWest, NorthWest };

/// The two cells of a column between which an altitude lies; they are one cell when it is hit exactly.
struct CellsAround {
    Cell lower;
    Cell upper;
};

CellsAround cellsAround(int column, double y) {
    // Column 1 has its lowest centre at y 125, so y 158 is 0.5 rows up and lies between heights 1
    // and 2.
    const double rows = (y - getGroundBallPos({column, 1}).y) / Y_DIS;
    return {{column, static_cast<int>(std::floor(rows)) + 1},
            {column, static_cast<int>(std::ceil(rows)) + 1}};
}

Direction directionOf(Cell place, Cell centre) {
    const int dx = place.nColumn - centre.nColumn;
    const int dy = place.nHeight - centre.nHeight;
    // Even columns sit about half a row higher than odd ones, so a neighbour at the same height is
    // above an odd centre but below an even one.
    const bool upward = dy > 0 || (dy == 0 && isOdd(centre.nColumn));
    if (dx == 0)
        return upward ? Direction::North : Direction::South;
    if (dx > 0)
        return upward ? Direction::NorthEast : Direction::SouthEast;
    return upward ? Direction::NorthWest : Direction::SouthWest;
}

/// The cell so many steps from the centre along one of the six straight lines.
Cell along(Cell centre, Direction direction, int steps) {
    // Each sideways step climbs half a row, and the centre's parity decides the rounding: three
    // steps rise 1 or drop 2 from an odd column, but rise 2 or drop 1 from an even one.
    const int rise = (steps + (isOdd(centre.nColumn) ? 0 : 1)) / 2;
    const int drop = steps - rise;
    switch (direction) {
    case Direction::North:
        return centre.raised(steps);
    case Direction::NorthEast:
        return {centre.nColumn + steps, centre.nHeight + rise};
    case Direction::SouthEast:
        return {centre.nColumn + steps, centre.nHeight - drop};
    case Direction::South:
        return centre.raised(-steps);
    case Direction::SouthWest:
        return {centre.nColumn - steps, centre.nHeight - drop};
    case Direction::NorthWest:
        return {centre.nColumn - steps, centre.nHeight + rise};
    }
    return centre;
}

Cell turnedClockwise(Cell place, Cell centre) {
    const int dx = place.nColumn - centre.nColumn;
    // In the centre's own column the height gives the steps: (6, 3) about (6, 2) is one step north
    // and turns to (7, 3).
    const int steps = std::abs(dx != 0 ? dx : place.nHeight - centre.nHeight);
    const int next = (static_cast<int>(directionOf(place, centre)) + 1) % 6;
    return along(centre, static_cast<Direction>(next), steps);
}

/// The columns by which the balls must move to be inside the walls.
int xOffsetWhenBorder(const std::vector<FallingGroup::Ball>& balls) {
    // A leftmost ball in column 0 gives 1, a rightmost one in WIDTH + 1 gives -1, and a group
    // inside the walls gives 0.
    const auto [left, right] = std::ranges::minmax(balls, {}, &FallingGroup::Ball::place);
    if (left.place.nColumn < 1)
        return 1 - left.place.nColumn;
    return std::min(0, WIDTH - right.place.nColumn);
}

} // namespace

FallingGroup::FallingGroup(const FallGroup& dealt, const Field& field, double descent)
    : centre_(dealt.centre), descent_(descent) {
    for (const auto& [place, color] : dealt.balls)
        balls_.push_back({place, color, getFallBallDefaultPos(place.nColumn, place.nHeight).y});
    getLandingInfo(field);
}

FieldPoint FallingGroup::positionOf(const Ball& ball) const {
    return {getGroundBallPos(ball.place).x, ball.y - descent_};
}

FieldGrid<ElementId> FallingGroup::landingBalls() const {
    FieldGrid<ElementId> landed;
    for (const Ball& ball : balls_)
        landed.set(landingCellOf(ball), ball.nColor);
    return landed;
}

double FallingGroup::distanceToLanding() const {
    const Ball& closed = balls_[closedBall_];
    return positionOf(closed).y - getGroundBallPos(landingCellOf(closed)).y;
}

bool FallingGroup::moveHresult(int columns, const Field& field) {
    if (columns == 0)
        return false;
    for (int step = 1; step <= std::abs(columns); ++step) {
        if (!canShift(columns < 0 ? -step : step, field))
            return false;
    }
    for (Ball& ball : balls_) {
        // Columns swap their parity, so those beside the centre need a new index to keep the shape.
        if (isOdd(columns) && isOdd(ball.place.nColumn - centre_.nColumn))
            ball.place.nHeight += isOdd(ball.place.nColumn) ? -1 : 1;
        ball.place.nColumn += columns;
    }
    centre_.nColumn += columns;
    getLandingInfo(field);
    return true;
}

bool FallingGroup::fallBallAfterRotation(const Field& field) {
    auto turned = turnedBalls();
    if (!turned)
        return false;
    const int kick = xOffsetWhenBorder(*turned);
    // The pushed cells are tested before anything moves, so a refused turn leaves the group where
    // it was.
    if (!hasRoomFor(*turned, kick, field))
        return false;
    // The unturned group is pushed first and then turned afresh, since an odd push changes the row
    // indices; the second pass finds it inside the walls and needs no push.
    if (kick != 0)
        return moveHresult(kick, field) && fallBallAfterRotation(field);
    balls_ = std::move(*turned);
    getLandingInfo(field);
    return true;
}

bool FallingGroup::moveVresult(double dy) {
    // On a landing the descent stays as it was: with 10 points left, -4 lowers the group, while
    // -10 only reports.
    if (distanceToLanding() + dy <= 0)
        return true;
    descent_ -= dy;
    return false;
}

void FallingGroup::fallBallBack2Top(const Field& field) {
    if (descent_ <= LIFT_BEYOND_DESCENT)
        return;
    descent_ = START_DROP;
    // It may have been under an overhang, on which it will now land.
    getLandingInfo(field);
}

void FallingGroup::getLandingInfo(const Field& field) {
    landingRows_ = std::numeric_limits<int>::min();
    for (std::size_t i = 0; i < balls_.size(); ++i) {
        const Ball& ball = balls_[i];
        const Cell lower = cellsAround(ball.place.nColumn, positionOf(ball).y).lower;
        // The first free height less the ball's row index: a support at 5 under row 2 gives 4, one
        // at 3 under row 1 gives 3. The largest wins, since that ball touches first.
        const int rows = field.getHeight_TopLimit(lower.nColumn, lower.nHeight - 1) + 1 - ball.place.nHeight;
        if (rows > landingRows_ || (rows == landingRows_ && ball.place < balls_[closedBall_].place)) {
            landingRows_ = rows;
            closedBall_ = i;
        }
    }
    // A turn through the floor lifts the group, which must not put a ball into what hangs above it.
    const auto isBlocked = [&](const Ball& ball) { return field.isObjectExist(landingCellOf(ball)); };
    // This ends because a cell above the top of a CellSet is never occupied.
    while (std::ranges::any_of(balls_, isBlocked))
        ++landingRows_;
}

bool FallingGroup::canShift(int columns, const Field& field) const {
    return std::ranges::all_of(balls_, [&](const Ball& ball) {
        const int column = ball.place.nColumn + columns;
        if (column < 1 || column > WIDTH)
            return false;
        const double y = positionOf(ball).y;
        const auto [lower, upper] = cellsAround(column, y);
        // An upper cell 40 points above the ball is ignored; at 32 or less it must be free too.
        const bool slipsUnder = getGroundBallPos(upper).y - y > SIDEWAYS_HEADROOM;
        return !field.isObjectExist(lower) && (slipsUnder || !field.isObjectExist(upper));
    });
}

std::optional<std::vector<FallingGroup::Ball>> FallingGroup::turnedBalls() const {
    const auto pivot = std::ranges::find(balls_, centre_, &Ball::place);
    if (pivot == balls_.end())
        return std::nullopt;
    std::vector<Ball> turned = balls_;
    std::set<Cell> taken;
    for (Ball& ball : turned) {
        ball.place = turnedClockwise(ball.place, centre_);
        // Balls off the six lines can be sent to the same cell, and then the turn is refused.
        if (!taken.insert(ball.place).second)
            return std::nullopt;
        double rows = ball.place.nHeight - centre_.nHeight;
        // About a pivot at 500 in an even column, a ball one index up in the next column lies at
        // 500 + 0.5 * 66 = 533.
        if (isOdd(ball.place.nColumn - centre_.nColumn))
            rows += isOdd(centre_.nColumn) ? 0.5 : -0.5;
        ball.y = pivot->y + rows * Y_DIS;
    }
    return turned;
}

bool FallingGroup::hasRoomFor(const std::vector<Ball>& balls, int kick, const Field& field) const {
    return std::ranges::none_of(balls, [&](const Ball& ball) {
        const auto [lower, upper] = cellsAround(ball.place.nColumn + kick, positionOf(ball).y);
        return field.isObjectExist(lower) || field.isObjectExist(upper);
    });
}

} // namespace quillomo
