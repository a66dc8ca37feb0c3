#pragma once

#include "app/data/LevelTables.h"
#include "app/rules/field/FallGroup.h"

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <vector>

namespace quillomo {

class Dice;
struct LevelColors;

/// Where a group's slots 1 to 8 lie: the centre, its ring clockwise from the top, and one more on top.
inline constexpr std::array<Cell, 8> GROUP_SLOT_CELLS{
    {{6, 2}, {6, 3}, {7, 3}, {7, 2}, {6, 1}, {5, 2}, {5, 3}, {6, 4}}};

/// Decides the shape and the colours of every falling group of one play of a level.
class GroupGenerator {
public:
    GroupGenerator(const LevelTables& tables, Dice& dice) : tables_(tables), dice_(dice) {}

    /// The level's next forced shape, else a random one; small and large shapes come in bounded runs.
    [[nodiscard]] int getBubbleRandId(const LevelRow& row);
    /// Any shape that the stage allows.
    [[nodiscard]] int getSuperBubbleRandId(const LevelRow& row);
    [[nodiscard]] FallGroup getBubbleById(int shapeId, const LevelRow& row, const LevelColors& colors);

private:
    /// The occupied slots of a group. One for which no colour was found makes no ball.
    using Slots = std::map<int, std::optional<ElementId>>;

    [[nodiscard]] std::vector<int> shapesAllowedBy(const LevelRow& row) const;
    [[nodiscard]] std::vector<int> balanced(const std::vector<int>& shapes, const LevelRow& row);
    void countRun(int shapeId);

    [[nodiscard]] int drawColorCount(int shapeId, const LevelRow& row);
    [[nodiscard]] ElementId drawSingleColor(const LevelColors& colors);
    void drawMixedColors(Slots& slots, int colorCount, const LevelColors& colors);
    [[nodiscard]] std::optional<Slots> getFixedDown(int id, const LevelColors& colors) const;
    [[nodiscard]] static FallGroup layOut(const Slots& slots);

    const LevelTables& tables_;
    Dice& dice_;
    std::size_t shapesDealt_ = 0;
    std::size_t groupsBuilt_ = 0;
    /// The current runs of random small and of random large shapes.
    int nShapeLess_ = 0;
    int nShapeMax_ = 0;
    /// The slot number of the last random one-colour group, and how often in a row it has been repeated.
    int nLastColor_ = -1;
    int nColorNum_ = 0;
};

} // namespace quillomo
