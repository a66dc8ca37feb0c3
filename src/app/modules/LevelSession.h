#pragma once

#include "app/modules/AdRhythm.h"
#include "app/rules/level/GameState.h"
#include "app/rules/level/PreLevelParams.h"

#include <utility>

namespace quillomo {

/// What is known of the level in play before its scene is built, and still after it has gone.
class LevelSession {
public:
    [[nodiscard]] SharedGameState& gameState() { return gameState_; }
    [[nodiscard]] const SharedGameState& gameState() const { return gameState_; }

    /// The level that the player chose last; 0 before any.
    [[nodiscard]] int getCheckPoint() const { return checkPoint_; }
    /// Screens tell the tutorial instead, which has more to do and then stores the level here.
    void storeCheckPoint(int level) { checkPoint_ = level; }

    /// Takes what the next play scene is built from.
    void getPreProps(PreLevelParams params) { params_ = std::move(params); }
    [[nodiscard]] const PreLevelParams& tbPreFighttingSelectedProps() const { return params_; }

    [[nodiscard]] AdRhythm& adRhythm() { return adRhythm_; }

private:
    AdRhythm adRhythm_;
    SharedGameState gameState_;
    int checkPoint_ = 0;
    PreLevelParams params_;
};

} // namespace quillomo
