#pragma once

#include "platform/Geometry.h"

#include <functional>

namespace quillomo {

class AppHarness;
class Dice;

/// Touches whatever is on the screen, knowing nothing of the game.
class RandomFinger {
public:
    RandomFinger(AppHarness& app, Dice& dice) : app_(app), dice_(dice) {}

    /// Mostly on a node that takes touches and that no window covers.
    [[nodiscard]] Vec2 drawPoint();
    /// A tap, a double tap, a drag, a touch that the system takes away, or some typing. `between` is called
    /// between the taps of a double tap, whose first may open what the second confirms.
    void gesture(const std::function<void()>& between = {});

private:
    [[nodiscard]] Vec2 drawPointIn(const Rect& area);

    AppHarness& app_;
    Dice& dice_;
};

} // namespace quillomo
