#pragma once

#include "app/rules/field/FieldGeometry.h"

#include <functional>

namespace quillomo {

/// Reads one finger's way as shifts, pushes, a turn or a fast drop of the falling group.
class TouchSteering {
public:
    enum class Release { Nothing, Turn, FastDrop };

    /// Tries a shift by so many columns and says whether the group moved.
    using Shift = std::function<bool(int)>;

    void begin(FieldPoint touch);
    /// Returns how far the finger pushes the group down: 0 or a negative number.
    [[nodiscard]] double move(FieldPoint touch, const Shift& shift);
    [[nodiscard]] Release release() const;

    /// Whether the finger has been going down fast enough for its release to drop the group.
    [[nodiscard]] bool isSwiping() const;

private:
    /// Where the touch began, moved on by a column's width with every column the group has shifted.
    double anchorX_ = 0;
    FieldPoint previous_;
    double verticalSum_ = 0;
    int verticalCount_ = 0;
    bool isTap_ = false;
};

} // namespace quillomo
