#pragma once

#include "platform/Geometry.h"

namespace quillomo {

class AppHarness;
class Dice;

/// Touches whatever is on the screen, knowing nothing of the game.
class RandomFinger {
public:
    RandomFinger(AppHarness& app, Dice& dice) : app_(app), dice_(dice) {}

    /// Mostly on a node that takes touches and that no window covers.
    [[nodiscard]] Vec2 drawPoint();
    /// A tap, a double tap, a drag, a touch that the system takes away, or some typing.
    void gesture();

private:
    [[nodiscard]] Vec2 drawPointIn(const Rect& area);

    AppHarness& app_;
    Dice& dice_;
};

} // namespace quillomo
