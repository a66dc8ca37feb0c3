#pragma once

#include "app/rules/field/Element.h"

namespace quillomo {

struct ObstacleRecord {
    ElementId nId = ElementId::Ice;
    /// The hits it still takes.
    int nState = 1;

    friend constexpr bool operator==(ObstacleRecord, ObstacleRecord) = default;
};

/// The hits that an untouched obstacle of the kind takes.
[[nodiscard]] constexpr int obstacleFullState(ElementId kind) {
    return kind == ElementId::Stone ? 3 : 1;
}

[[nodiscard]] constexpr ObstacleRecord newObstacle(ElementId kind) {
    return {kind, obstacleFullState(kind)};
}

/// The element whose picture shows the obstacle in its present state.
[[nodiscard]] constexpr ElementId obstaclePicture(ObstacleRecord obstacle) {
    return toElementId(toNumber(obstacle.nId) + obstacle.nState - 1);
}

/// Whether the kind may share its cell with a ball.
[[nodiscard]] constexpr bool canCoverBall(ElementId kind) {
    return kind == ElementId::Ice || kind == ElementId::Fuzzball;
}

/// Whether the kind takes the hit in place of a matched ball in its own cell.
[[nodiscard]] constexpr bool isHitByOwnBall(ElementId kind) {
    return kind == ElementId::Ice;
}

/// Whether a matched ball next to the kind hits it.
[[nodiscard]] constexpr bool isHitByNeighbour(ElementId kind) {
    return kind == ElementId::Wood || kind == ElementId::Fuzzball || kind == ElementId::Stone;
}

} // namespace quillomo
