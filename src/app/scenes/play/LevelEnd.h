#pragma once

#include "platform/scene/Task.h"

#include <utility>

namespace quillomo {

class FallControl;
struct PlayContext;

/// The ways in which play stops: over the line, out of steps or time, left, or won.
class LevelEnd {
public:
    /// `hidePausePanel` clears the way for the result of a lost level.
    LevelEnd(PlayContext& play, FallControl& fall, Callback hidePausePanel)
        : play_(play), fall_(fall), hidePausePanel_(std::move(hidePausePanel)) {}

    /// A column over the line loses the level, once; the extreme mode offers a revive first.
    void checkOverTop();
    /// Ends play and shows the result of a lost level, or the settlement of an extreme game.
    void gameLose();
    void gameWin();
    void endGame();

private:
    PlayContext& play_;
    FallControl& fall_;
    Callback hidePausePanel_;
};

} // namespace quillomo
