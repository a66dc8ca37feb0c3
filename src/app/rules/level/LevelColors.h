#pragma once

#include "app/rules/field/Element.h"

#include <optional>
#include <vector>

namespace quillomo {

class Dice;

/// Level data names the level's first to sixth colour by the slots 9001 to 9006.
inline constexpr int COLOR_SLOT_BASE = 9000;

/// The colours of one play of a level, with slot 9001 at index 0.
struct LevelColors {
    /// The required colours first, then the random ones.
    std::vector<ElementId> tbDetermineColor;
    /// The same colours shuffled: what the slots in level data stand for.
    std::vector<ElementId> randTbDetermineColor;

    [[nodiscard]] int count() const { return static_cast<int>(tbDetermineColor.size()); }

    /// None for a slot that the level does not have.
    [[nodiscard]] std::optional<ElementId> colorOfSlot(int slot) const;

    friend bool operator==(const LevelColors&, const LevelColors&) = default;
};

/// Draws `count` colours: the required ones first, then any.
[[nodiscard]] LevelColors DetermineTheColor(int count, std::vector<ElementId> required, Dice& dice);

} // namespace quillomo
