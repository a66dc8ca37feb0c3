/*
 * Chooses the colours of a play and resolves the slot numbers of level data to them. The choice is
 * kept in two orders: as drawn, and shuffled once more for the slots.
 */
#include "app/rules/level/LevelColors.h"

#include "app/rules/level/Draws.h"

#include <cstddef>

namespace quillomo {
namespace {

std::vector<ElementId> getRandomTbDetermineColor(std::vector<ElementId> colors, Dice& dice) {
    std::vector<ElementId> shuffled;
    // Taking entries out until none is left puts each one into the result exactly once.
    while (!colors.empty())
        shuffled.push_back(drawOut(colors, dice));
    return shuffled;
}

} // namespace

std::optional<ElementId> LevelColors::colorOfSlot(int slot) const {
    const int number = slot - COLOR_SLOT_BASE;
    // The bound is the number of colours chosen: with four of them, 9004 is the last valid slot
    // and 9005 gives none.
    if (number < 1 || number > static_cast<int>(randTbDetermineColor.size()))
        return std::nullopt;
    return randTbDetermineColor[static_cast<std::size_t>(number - 1)];
}

LevelColors DetermineTheColor(int count, std::vector<ElementId> required, Dice& dice) {
    std::vector<ElementId> pool(BALL_COLORS.begin(), BALL_COLORS.end());
    LevelColors colors;
    // Stops at six colours at most, when the pool is empty. Required colours beyond the count are
    // dropped.
    while (colors.count() < count && !pool.empty()) {
        const ElementId color = required.empty() ? drawFrom(pool, dice) : drawOut(required, dice);
        // Removing a required colour from the pool too keeps the random draws from choosing it
        // again; the required list itself must hold no duplicates.
        std::erase(pool, color);
        colors.tbDetermineColor.push_back(color);
    }
    colors.randTbDetermineColor = getRandomTbDetermineColor(colors.tbDetermineColor, dice);
    return colors;
}

} // namespace quillomo
