#pragma once

#include "app/rules/field/FallGroup.h"
#include "app/rules/field/Field.h"
#include "app/rules/field/FieldGeometry.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace quillomo {

/// The group in the air: where its balls are, how it can be steered, and where it will land.
class FallingGroup {
public:
    /// How far below the start line a group is lowered, so that it shows under the top bar.
    static constexpr double START_DROP = 110;

    struct Ball {
        /// Its column, and its row index on the group's own lattice.
        Cell place;
        ElementId nColor;
        /// Its altitude before the group's descent is taken off.
        double y;
    };

    /// The group must have a ball, and starts `descent` points below the start line.
    FallingGroup(const FallGroup& dealt, const Field& field, double descent = START_DROP);

    /// The balls keep their order through every shift and turn.
    [[nodiscard]] const std::vector<Ball>& balls() const { return balls_; }
    [[nodiscard]] Cell centre() const { return centre_; }
    [[nodiscard]] FieldPoint positionOf(const Ball& ball) const;
    /// How far below the start line the group has come.
    [[nodiscard]] double descent() const { return descent_; }

    [[nodiscard]] Cell landingCellOf(const Ball& ball) const { return ball.place.raised(landingRows_); }
    [[nodiscard]] FieldGrid<ElementId> landingBalls() const;
    /// The points still to fall.
    [[nodiscard]] double distanceToLanding() const;

    /// Shifts the group by so many columns, to the left if negative, provided that the whole way is free.
    bool moveHresult(int columns, const Field& field);
    /// Turns the group one step clockwise if there is room, pushing it off a wall where needed.
    bool fallBallAfterRotation(const Field& field);
    /// Moves the group by `dy`, which is negative, unless that reaches the landing: then it says true.
    [[nodiscard]] bool moveVresult(double dy);
    /// Lifts a group that has fallen far back to its start.
    void fallBallBack2Top(const Field& field);

private:
    void getLandingInfo(const Field& field);
    [[nodiscard]] bool canShift(int columns, const Field& field) const;
    [[nodiscard]] std::optional<std::vector<Ball>> turnedBalls() const;
    [[nodiscard]] bool hasRoomFor(const std::vector<Ball>& balls, int kick, const Field& field) const;

    std::vector<Ball> balls_;
    Cell centre_;
    double descent_;
    /// The ball that stops the group, and what turns a row index into a landing height.
    std::size_t closedBall_ = 0;
    int landingRows_ = 0;
};

} // namespace quillomo
