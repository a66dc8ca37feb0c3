#pragma once

#include "app/rules/level/LevelColors.h"

#include <optional>

namespace quillomo {

/// What a pre-level screen hands to the play scene.
struct PreLevelParams {
    /// A level number, or `EXTREME_LEVEL`.
    int level = 1;
    int addStep = 0;
    /// In seconds.
    int addTime = 0;
    /// The score bonuses of the prop and of the pets, as fractions.
    double addScore = 0;
    double petAddScore = 0;
    /// The bombs to put on balls of the start field.
    int specialBubble = 0;
    /// A replay keeps the colours of the play before.
    std::optional<LevelColors> tbColor = std::nullopt;

    /// What each ball's points are multiplied by.
    [[nodiscard]] double scoreFactor() const { return 1 + petAddScore + addScore; }
};

} // namespace quillomo
