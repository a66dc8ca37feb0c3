#pragma once

namespace quillomo {

/// A level's clock runs, and its tips show, only while it is `Playing`.
enum class GameState { Playing, Won, Over, Paused };

/// The one game state, which the level's rules, the play scene and the tutorial all set.
class SharedGameState {
public:
    [[nodiscard]] GameState get() const { return state_; }

    /// A resume that comes straight after the win is refused.
    void setGameState(GameState state) {
        if (state_ != GameState::Won || state != GameState::Playing)
            state_ = state;
    }

private:
    GameState state_ = GameState::Paused;
};

} // namespace quillomo
