/*
 * Translates the words of level sources into the numbers of the game. readRow() handles drawn
 * cells through readCell() and dressedBall(), while elementNamed(), colorNamed() and
 * groupSlotNamed() serve the settings. The constant tables hold the vocabulary, and in several of
 * them the position of an entry carries its meaning. An unknown word throws at its line.
 */
#include "levels/LevelWords.h"

#include "app/rules/level/CellCodes.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace quillomo {
namespace {

using enum ElementId;
using Named = std::pair<std::string_view, ElementId>;

// Searched in both directions, by name and by id, and the first match wins.
constexpr auto ELEMENT_NAMES = std::to_array<Named>({
    {"yellow", YellowBall},
    {"green", GreenBall},
    {"blue", BlueBall},
    {"purple", PurpleBall},
    {"orange", OrangeBall},
    {"red", RedBall},
    {"ice", Ice},
    {"wood", Wood},
    {"fuzzball", Fuzzball},
    {"stone", Stone},
    {"bird", Bird},
    {"slime", Slime},
    {"mushroom", PoisonMushroom},
    {"longmouth", LongMouth},
    {"snail", BlueSnail},
});

/// The cells that hold no ball.
constexpr auto OBJECT_SIGNS = std::to_array<Named>({
    {"I", Ice},
    {"W", Wood},
    {"F", Fuzzball},
    {"S", Stone},
    {"B", Bird},
    {"Md", DyeingMac},
    {"Ml", LightningMac},
    {"M@", RangeMac},
    {"M-", RowMac},
    {"M|", ColumnMac},
    {"X1", Slime},
    {"X2", PoisonMushroom},
    {"X3", LongMouth},
    {"X4", BlueSnail},
});

// The position of a letter is its index in BALL_COLORS, so the two orders must agree: 'p' stands
// at 3 and takes BALL_COLORS.at(3).
constexpr std::string_view BALL_SIGNS = "ygbpor";
constexpr std::string_view SLOT_SIGNS = "123456";
// The position gives the letter of the mark: '@' is 'A', '-' is 'B', '|' is 'C' and '%' is 'D'.
// Reordering the signs would change the bombs.
constexpr std::string_view BOMB_SIGNS = "@-|%";
// The place of a name plus 1 is the number of the slot, on which checkGroupSlots() relies.
constexpr auto GROUP_SLOT_NAMES =
    std::to_array<std::string_view>({"c", "n", "ne", "se", "s", "sw", "nw", "nn"});

template <typename Names>
std::optional<ElementId> lookUp(const Names& names, std::string_view name) {
    const auto found = std::ranges::find(names, name, &Named::first);
    return found == names.end() ? std::nullopt : std::optional(found->second);
}

/// 0 for a sign that is neither a colour nor a slot.
int colorOfSign(char sign) {
    if (const auto index = BALL_SIGNS.find(sign); index != std::string_view::npos)
        return toNumber(BALL_COLORS.at(index));
    // The digit's value is added to the base, so '3' becomes COLOR_SLOT_BASE + 3.
    return SLOT_SIGNS.find(sign) == std::string_view::npos ? 0 : COLOR_SLOT_BASE + sign - '0';
}

/// A ball with what it carries, or what covers it.
std::optional<CellCode> dressedBall(int color, char sign, const LevelLine& line) {
    const bool isSlot = color > COLOR_SLOT_BASE;
    const int slot = color - COLOR_SLOT_BASE;
    // A cover is a mark beside the unchanged colour. Diamonds and rewards below have numbers of
    // their own instead, with a separate base for slots: "3$" is DIAMOND_SLOT_BASE + 3.
    if (sign == 'I' || sign == 'F')
        return CellCode{color, sign == 'I' ? '~' : '#'};
    if (sign == '$')
        return CellCode{isSlot ? DIAMOND_SLOT_BASE + slot : toNumber(diamondOfColor(toElementId(color)))};
    if (sign == '?')
        return CellCode{isSlot ? REWARD_SLOT_BASE + slot : toNumber(rewardOfColor(toElementId(color)))};
    const auto bomb = BOMB_SIGNS.find(sign);
    // No known sign is not yet an error; readCell() reports the whole word.
    if (bomb == std::string_view::npos)
        return std::nullopt;
    // The slot check waits until the sign is known to be a bomb, so "3z" is reported as an unknown
    // cell and "3@" as a bomb without a real colour.
    line.require(!isSlot, "a bomb needs a real colour, not a slot");
    return CellCode{color, static_cast<char>('A' + bomb)};
}

CellCode readCell(std::string_view word, const LevelLine& line) {
    if (word == "." || word == "x")
        return {};
    // Objects are tried before balls, and capitals keep them apart: "B" is a bird, "b" a blue
    // ball.
    if (const auto object = lookUp(OBJECT_SIGNS, word))
        return {toNumber(*object)};
    const int color = colorOfSign(word.front());
    // The colour test comes first because 0 means the first letter is unknown, and such a word
    // must not become an empty cell.
    if (color != 0 && word.size() == 1)
        return {color};
    if (const auto code = color != 0 && word.size() == 2 ? dressedBall(color, word[1], line) : std::nullopt)
        return *code;
    line.fail(fmt::format(R"(there is no cell "{}")", word));
}

} // namespace

DrawnRow readRow(const LevelLine& line) {
    DrawnRow row{line, {}};
    // The count must match before the loop, which takes one word for every column.
    line.require(line.words.size() == row.codes.size(),
                 fmt::format("a row has {} cells, not {}", row.codes.size(), line.words.size()));
    for (std::size_t column = 0; column < row.codes.size(); ++column)
        row.codes[column] = readCell(line.words[column], line);
    return row;
}

int colorNamedBy(CellCode code) {
    // In these colours each slot stands for itself.
    LevelColors slots;
    for (const char sign : SLOT_SIGNS)
        slots.randTbDetermineColor.push_back(toElementId(colorOfSign(sign)));
    // With these colours a slot comes back as its own number and a real ball as its colour. A cell
    // without a ball gives 0.
    return toNumber(swap(code, slots).content.ball.value_or(ElementId{}));
}

ElementId elementNamed(std::string_view name, const LevelLine& line) {
    if (const auto id = lookUp(ELEMENT_NAMES, name))
        return *id;
    // fail() never returns, so no value is needed after it.
    line.fail(fmt::format(R"("{}" is no colour, obstacle or monster)", name));
}

std::string_view nameOf(ElementId id) {
    const auto found = std::ranges::find(ELEMENT_NAMES, id, &Named::second);
    return found == ELEMENT_NAMES.end() ? "?" : found->first;
}

int colorNamed(std::string_view name, const LevelLine& line) {
    // Signs are tried before names, so "r" and "red" give the same colour and "2" gives the second
    // slot.
    if (name.size() == 1 && colorOfSign(name.front()) != 0)
        return colorOfSign(name.front());
    const auto id = lookUp(ELEMENT_NAMES, name);
    // The list also holds obstacles and monsters, so "ice" is found but still refused as a colour.
    if (!id || !isBallColor(*id))
        line.fail(fmt::format(R"("{}" is no colour and no slot)", name));
    return toNumber(*id);
}

int groupSlotNamed(std::string_view name, const LevelLine& line) {
    const auto found = std::ranges::find(GROUP_SLOT_NAMES, name);
    line.require(found != GROUP_SLOT_NAMES.end(), fmt::format(R"(a group has no place "{}")", name));
    // "ne" stands at index 2 and so becomes slot 3.
    return static_cast<int>(found - GROUP_SLOT_NAMES.begin()) + 1;
}

} // namespace quillomo
