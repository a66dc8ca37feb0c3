#pragma once

#include "app/rules/field/DeadLine.h"
#include "app/rules/field/FieldGeometry.h"

namespace quillomo {

class Node;
class Resources;
class Sprite;

/// The line that no column may cross: white, blinking blue when one comes near, red when one is over it.
class DeadLineView {
public:
    /// The height of the line's lower edge.
    static constexpr float LINE_Y = BEGIN_Y + DEADLINE * Y_DIS;

    DeadLineView(Resources& resources, Node& scene);

    /// Gives the line the look for the field, unless it is frozen.
    void refresh(const Field& field);
    /// A line that a loss has frozen keeps its look until a revive.
    void setFrozen(bool frozen) { isOverTop_ = frozen; }
    [[nodiscard]] bool isOverTop() const { return isOverTop_; }
    [[nodiscard]] LineDanger shown() const { return shown_; }

private:
    void swapSprDeadLine(LineDanger danger);

    Sprite& sprDeadLine_;
    LineDanger shown_ = LineDanger::None;
    bool isOverTop_ = false;
};

} // namespace quillomo
