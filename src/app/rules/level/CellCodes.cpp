/*
 * Turns the codes of level data into cell contents, with colour slots resolved through the colours
 * of the current play. A code with a mark is read first, then a monster, then a plain number,
 * which falls into a reward, a diamond, a slot or another element. A slot without a colour in this
 * level yields an empty cell.
 */
#include "app/rules/level/CellCodes.h"

#include <cstddef>

namespace quillomo {
namespace {

constexpr int SLOTS = static_cast<int>(BALL_COLORS.size());

// The base itself is outside and the last slot inside, so 8006 is still a diamond slot while 8007
// is the first reward slot.
bool isSlotAfter(int base, int number) {
    return number > base && number <= base + SLOTS;
}

CellContent ballOf(std::optional<ElementId> color) {
    CellContent content;
    content.ball = color;
    return content;
}

CellContent diamondOn(std::optional<ElementId> color) {
    CellContent content = ballOf(color);
    // Without a colour neither ball nor diamond is set, so a slot that the level lacks leaves no
    // diamond behind.
    if (color)
        content.diamond = diamondOfColor(*color);
    return content;
}

CellContent rewardOn(std::optional<ElementId> color) {
    CellContent content = ballOf(color);
    if (color)
        content.reward = rewardOfColor(*color);
    return content;
}

/// The colour of a reward box or diamond, given the yellow one of its kind.
ElementId colorInSeries(ElementId id, ElementId yellow) {
    // Relies on each series running in the same order as BALL_COLORS: the box two numbers after
    // the yellow one has the colour at index 2.
    return BALL_COLORS.at(static_cast<std::size_t>(toNumber(id) - toNumber(yellow)));
}

CellContent markedCell(CellCode code, const LevelColors& colors) {
    CellContent content = ballOf(toElementId(code.number));
    if (code.mark == '#' || code.mark == '~') {
        content.obstacle = newObstacle(code.mark == '#' ? ElementId::Fuzzball : ElementId::Ice);
        // A number above the slot base is no element of its own, so the ball set above is replaced
        // by the slot's colour, or by none.
        if (code.number > COLOR_SLOT_BASE)
            content.ball = colors.colorOfSlot(code.number);
    } else {
        // The letters count from 1, so 'A' becomes bomb type 1 and 'C' type 3.
        content.bomb = static_cast<BombType>(code.mark - 'A' + 1);
    }
    return content;
}

CellContent numberedCell(int number, const LevelColors& colors) {
    const ElementId id = toElementId(number);
    if (isReward(id))
        return rewardOn(colorInSeries(id, ElementId::YellowReward));
    if (isDiamond(id))
        return diamondOn(colorInSeries(id, ElementId::YellowDiamond));
    if (isSlotAfter(COLOR_SLOT_BASE, number))
        return ballOf(colors.colorOfSlot(number));
    if (isSlotAfter(DIAMOND_SLOT_BASE, number))
        return diamondOn(colors.colorOfSlot(number - DIAMOND_SLOT_BASE + COLOR_SLOT_BASE));
    // The number is moved over to the colour slots: 8009 - 8006 + 9000 gives slot 9003, the
    // level's third colour.
    if (isSlotAfter(REWARD_SLOT_BASE, number))
        return rewardOn(colors.colorOfSlot(number - REWARD_SLOT_BASE + COLOR_SLOT_BASE));

    CellContent content;
    // Comes after the slot checks; what none of these branches takes, 0 and 1 among them, leaves
    // the cell empty.
    if (id == ElementId::Bird || (number > 2000 && number < 3000))
        content.obstacle = newObstacle(id);
    else if (isMachine(id))
        content.machine = id;
    else if (number != 0 && number != 1)
        content.ball = id;
    return content;
}

} // namespace

bool DecodedCell::isPlainBall() const {
    // Compares with a cell that has the same ball and nothing else, so any other filled field
    // makes the answer false.
    return content.ball && content == ballOf(content.ball);
}

DecodedCell swap(CellCode code, const LevelColors& colors) {
    if (code.mark != '\0')
        return {markedCell(code, colors), std::nullopt};
    if (isMonster(toElementId(code.number)))
        return {{}, toElementId(code.number)};
    return {numberedCell(code.number, colors), std::nullopt};
}

FieldRow swap(const CellCodeRow& codes, const LevelColors& colors) {
    FieldRow row;
    for (std::size_t column = 0; column < row.size(); ++column)
        row[column] = swap(codes[column], colors).content;
    return row;
}

} // namespace quillomo
