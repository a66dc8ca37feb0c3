/*
 * Deals the falling groups of a play in two steps: a shape id is drawn first, then a group is
 * built from it. Level scripts can force the shape, the colour or the whole group; otherwise
 * weighted draws decide, and counters kept between calls limit runs of similar shapes and repeated
 * colours. Shapes and groups are counted separately, so both steps must be called once for each
 * group to keep the scripts in line.
 */
#include "app/rules/level/GroupGenerator.h"

#include "app/rules/level/Draws.h"
#include "app/rules/level/LevelColors.h"

#include <algorithm>
#include <numeric>

namespace quillomo {
namespace {

constexpr int LAST_SMALL_CLASS = 3;
constexpr int LAST_LARGE_CLASS = 5;
constexpr int LONGEST_SMALL_RUN = 5;
constexpr int LONGEST_LARGE_RUN = 3;
constexpr int MOST_COLOR_REPEATS = 2;
constexpr int WEIGHT_TOTAL = 10000;
constexpr int BOTTOM_SLOT = 5;
constexpr int TOP_SLOT = 8;

int shapeClass(int shapeId) {
    // The thousands of the id are the class: 3002 is class 3 and so still small.
    return shapeId / 1000;
}

bool isSmall(int shapeId) {
    return shapeClass(shapeId) <= LAST_SMALL_CLASS;
}

/// What a level's script says of a group; 0 where it says nothing.
int scripted(const std::vector<int>& script, std::size_t group) {
    return group < script.size() ? script[group] : 0;
}

} // namespace

int GroupGenerator::getBubbleRandId(const LevelRow& row) {
    // The position moves on with every call, even where the script is silent. A forced shape
    // leaves the run counters alone.
    if (const int forced = scripted(row.droptype_help, shapesDealt_++); forced != 0)
        return forced;
    const int shapeId = drawFrom(balanced(shapesAllowedBy(row), row), dice_);
    countRun(shapeId);
    return shapeId;
}

int GroupGenerator::getSuperBubbleRandId(const LevelRow& row) {
    // Neither reads the script nor counts runs, so a mix with getBubbleRandId() would not disturb
    // its state.
    return drawFrom(shapesAllowedBy(row), dice_);
}

std::vector<int> GroupGenerator::shapesAllowedBy(const LevelRow& row) const {
    std::vector<int> shapes;
    for (const auto& [id, slots] : tables_.shape) {
        if (shapeClass(id) <= row.down_type)
            shapes.push_back(id);
    }
    return shapes;
}

// Filters the candidates when a run has reached its limit: after five small shapes the next must
// be large, after three large ones small. The counter is cleared as soon as the filter is due,
// even if the stage allows no large shapes and nothing is removed.
std::vector<int> GroupGenerator::balanced(const std::vector<int>& shapes, const LevelRow& row) {
    std::vector<int> kept = shapes;
    if (nShapeLess_ >= LONGEST_SMALL_RUN) {
        if (row.down_type > LAST_SMALL_CLASS)
            std::erase_if(kept, isSmall);
        nShapeLess_ = 0;
    } else if (nShapeMax_ >= LONGEST_LARGE_RUN) {
        std::erase_if(kept, [](int id) { return !isSmall(id); });
        nShapeMax_ = 0;
    }
    // An empty list could not be drawn from, so the limit gives way to the full selection.
    return kept.empty() ? shapes : kept;
}

void GroupGenerator::countRun(int shapeId) {
    // Shapes outside classes 1 to 5 neither extend nor break a run.
    if (shapeClass(shapeId) < 1 || shapeClass(shapeId) > LAST_LARGE_CLASS)
        return;
    nShapeLess_ = isSmall(shapeId) ? nShapeLess_ + 1 : 0;
    nShapeMax_ = isSmall(shapeId) ? 0 : nShapeMax_ + 1;
}

FallGroup GroupGenerator::getBubbleById(int shapeId, const LevelRow& row, const LevelColors& colors) {
    const std::size_t group = groupsBuilt_++;
    // Drawn even when the script forces a colour, so the dice are used here in either case.
    const int colorCount = drawColorCount(shapeId, row);

    std::optional<ElementId> oneColor;
    if (const int forced = scripted(row.dropcolor_help, group); forced != 0)
        oneColor = colors.colorOfSlot(forced).value_or(toElementId(forced));
    else if (colorCount == 1)
        oneColor = drawSingleColor(colors);

    Slots slots;
    for (const int slot : tables_.shape.at(shapeId))
        slots[slot] = oneColor;
    if (!oneColor)
        drawMixedColors(slots, colorCount, colors);

    // A fixed shape replaces all slots worked out above, but the dice rolls and the colour counter
    // have already moved on.
    return layOut(getFixedDown(scripted(row.fixedShape, group), colors).value_or(slots));
}

int GroupGenerator::drawColorCount(int shapeId, const LevelRow& row) {
    // Classes above 5 share the weights of class 1.
    const int colorClass = shapeClass(shapeId) > LAST_LARGE_CLASS ? 1 : shapeClass(shapeId);
    const int draw = dice_.myRandomRange(1, WEIGHT_TOTAL);
    int count = 1;
    int sum = 0;
    for (const int weight : row.colorWeights.at(static_cast<std::size_t>(colorClass - 1))) {
        sum += weight;
        // Weights are added up until the sum passes the draw. With weights 3000 and 5000, a draw
        // of 2999 gives one colour, while 3000 is not below the first sum and gives two.
        if (draw < sum)
            break;
        ++count;
    }
    return count;
}

ElementId GroupGenerator::drawSingleColor(const LevelColors& colors) {
    // Works with positions from 1 rather than colours, so the repeat counter carries over when the
    // level's colours are replaced.
    std::vector<int> numbers(colors.tbDetermineColor.size());
    std::iota(numbers.begin(), numbers.end(), 1);
    // The counter is 0 for a colour's first group, so at 2 it has come three times in a row and is
    // left out. A single colour must stay, or the list would be empty.
    if (nColorNum_ >= MOST_COLOR_REPEATS && numbers.size() > 1)
        std::erase(numbers, nLastColor_);

    const int number = drawFrom(numbers, dice_);
    nColorNum_ = number == nLastColor_ ? nColorNum_ + 1 : 0;
    nLastColor_ = number;
    return colors.tbDetermineColor[static_cast<std::size_t>(number - 1)];
}

void GroupGenerator::drawMixedColors(Slots& slots, int colorCount, const LevelColors& colors) {
    std::vector<ElementId> pool = colors.randTbDetermineColor;
    int visited = 0;
    // The map goes through the slots in ascending order. The first colorCount slots draw without
    // replacement and so differ; the later ones draw from all colours and may repeat. When the
    // pool runs out, a slot keeps no colour.
    for (auto& [slot, color] : slots) {
        if (++visited > colorCount)
            color = drawFrom(colors.tbDetermineColor, dice_);
        else if (!pool.empty())
            color = drawOut(pool, dice_);
    }
}

std::optional<GroupGenerator::Slots> GroupGenerator::getFixedDown(int id, const LevelColors& colors) const {
    const auto found = tables_.FixedShape.find(id);
    if (found == tables_.FixedShape.end())
        return std::nullopt;
    const FixedShapeRow& script = found->second;
    Slots slots;
    // A colour list shorter than the positions reads as 0, which is no colour slot, so those
    // positions stay empty.
    for (std::size_t index = 0; index < script.el_pos.size(); ++index)
        slots[script.el_pos[index]] = colors.colorOfSlot(scripted(script.color, index));
    return slots;
}

FallGroup GroupGenerator::layOut(const Slots& slots) {
    // If the bottom slot is listed but has no colour, the balls move by one so that the gap does
    // not remain under the group.
    const bool lacksBottomBall = slots.contains(BOTTOM_SLOT) && !slots.at(BOTTOM_SLOT);
    const int shift = lacksBottomBall ? -1 : 0;

    FallGroup group;
    for (const auto& [slot, color] : slots) {
        if (color)
            group.balls[GROUP_SLOT_CELLS.at(static_cast<std::size_t>(slot - 1)).raised(shift)] = *color;
    }
    // With the extra slot on top, slots 1, 2 and 8 form a column whose middle is slot 2, so that
    // becomes the centre.
    group.centre = slots.contains(TOP_SLOT) ? GROUP_SLOT_CELLS[1] : GROUP_SLOT_CELLS[0].raised(shift);
    return group;
}

} // namespace quillomo
