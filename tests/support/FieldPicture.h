#pragma once

#include "app/rules/field/Field.h"

#include <algorithm>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A field drawn as text: one line a height, the floor last, one word a column. A line may stop early.
/// Remember that odd columns sit half a cell lower than even ones.
///
///     .            empty                      I F W B      ice, fuzzball, wood, trapped bird
///     y g b p o r  a ball                     S S2 S1      a stone with 3, 2, 1 hits to go
///     *            the rainbow ball           Md Ml        dyeing, lightning machine
///     r$ r?        with a diamond, a box      M@ M- M|     range, row, column machine
///     r@ r- r| r%  with a range, row,         X1 X2 X3 X4  the centre of a slime, mushroom,
///                  column, same-colour bomb                long-mouth, snail
///     rI rF        under ice, a fuzzball      x            a monster's other cells (may be left out)
namespace quillomo {
namespace field_picture {

inline constexpr std::string_view BALLS = "ygbpor";
inline constexpr std::string_view BOMBS = "@-|%";
inline constexpr std::string_view OBSTACLES = "IWFS";
inline constexpr std::string_view MACHINES = "dl@-|";

inline int offsetOf(char sign, std::string_view signs) {
    const auto index = signs.find(sign);
    if (index == std::string_view::npos)
        throw std::invalid_argument(std::string("no such sign in a field picture: ") + sign);
    return static_cast<int>(index);
}

inline ElementId elementOf(char sign, std::string_view signs, ElementId first) {
    return toElementId(toNumber(first) + offsetOf(sign, signs));
}

inline char signOf(ElementId id, std::string_view signs, ElementId first) {
    return signs.at(static_cast<std::size_t>(toNumber(id) - toNumber(first)));
}

inline CellContent parseWord(std::string_view word) {
    if (word.front() == 'M')
        return {.machine = elementOf(word.at(1), MACHINES, ElementId::DyeingMac)};
    CellContent content;
    for (const char sign : word) {
        if (sign == '*')
            content.ball = ElementId::Rainbow;
        else if (sign == '$')
            content.diamond = diamondOfColor(content.ball.value());
        else if (sign == '?')
            content.reward = rewardOfColor(content.ball.value());
        else if (sign == 'B')
            content.obstacle = newObstacle(ElementId::Bird);
        else if (sign == '1' || sign == '2')
            content.obstacle.value().nState = sign - '0';
        else if (BOMBS.find(sign) != std::string_view::npos)
            content.bomb = static_cast<BombType>(1 + offsetOf(sign, BOMBS));
        else if (OBSTACLES.find(sign) != std::string_view::npos)
            content.obstacle = newObstacle(elementOf(sign, OBSTACLES, ElementId::Ice));
        else if (sign != '.' && sign != 'x')
            content.ball = elementOf(sign, BALLS, ElementId::YellowBall);
    }
    return content;
}

inline std::string wordAt(const Field& field, Cell cell) {
    const CellContent content = field.contentAt(cell);
    std::string word;
    if (content.ball)
        word +=
            content.ball == ElementId::Rainbow ? '*' : signOf(*content.ball, BALLS, ElementId::YellowBall);
    if (content.diamond)
        word += '$';
    if (content.reward)
        word += '?';
    if (content.bomb)
        word += BOMBS.at(static_cast<std::size_t>(*content.bomb) - 1);
    if (const auto& obstacle = content.obstacle) {
        word += obstacle->nId == ElementId::Bird ? 'B' : signOf(obstacle->nId, OBSTACLES, ElementId::Ice);
        if (obstacle->nState != obstacleFullState(obstacle->nId))
            word += std::to_string(obstacle->nState);
    }
    if (content.machine)
        word += {'M', signOf(*content.machine, MACHINES, ElementId::DyeingMac)};
    if (const auto key = field.tbMonsterGrid.get(cell)) {
        const MonsterRecord& monster = field.tbMonsterList.at(*key);
        word +=
            monster.tbPos == cell ? std::string{'X', signOf(monster.nType, "1234", ElementId::Slime)} : "x";
    }
    return word.empty() ? "." : word;
}

/// The words of each line that has any, the floor first.
inline std::vector<std::vector<std::string>> splitRows(std::string_view picture) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines{std::string(picture)};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::vector<std::string> row;
        for (std::string word; words >> word;)
            row.push_back(word);
        if (!row.empty())
            rows.insert(rows.begin(), row);
    }
    return rows;
}

} // namespace field_picture

/// The field that the text shows. All its monsters get the given stats.
inline Field fieldFromPicture(std::string_view picture, const MonsterStats& stats = {.hp = 20}) {
    using namespace field_picture;
    const auto rows = splitRows(picture);
    Field field;
    for (const Cell cell : fieldCells(static_cast<int>(rows.size()))) {
        const auto& row = rows[cell.nHeight - 1];
        if (cell.nColumn > static_cast<int>(row.size()))
            continue;
        const std::string& word = row[cell.nColumn - 1];
        if (word.front() == 'X')
            field.createNewMonster(newMonster(elementOf(word.at(1), "1234", ElementId::Slime), cell, stats));
        else
            field.setContent(cell, parseWord(word));
    }
    return field;
}

/// The field as text, from its highest object down to the floor.
inline std::string pictureOf(const Field& field) {
    int top = 1;
    for (int column = 1; column <= WIDTH; ++column)
        top = std::max(top, field.getHeight_TopLimit(column, CellSet::HIGHEST));
    std::string picture;
    for (int height = top; height >= 1; --height) {
        for (int column = 1; column <= WIDTH; ++column) {
            std::string word = field_picture::wordAt(field, {column, height});
            word.resize(std::max<std::size_t>(word.size() + 1, 3), ' ');
            picture += word;
        }
        picture.erase(picture.find_last_not_of(' ') + 1);
        picture += '\n';
    }
    return picture;
}

/// The text as `pictureOf` would write it: `EXPECT_EQ(pictureOf(field), tidyPicture("r r . g"))`.
inline std::string tidyPicture(std::string_view picture) {
    return pictureOf(fieldFromPicture(picture));
}

inline void PrintTo(const Field& field, std::ostream* out) {
    *out << '\n' << pictureOf(field);
}

inline void PrintTo(Cell cell, std::ostream* out) {
    *out << '(' << cell.nColumn << ", " << cell.nHeight << ')';
}

inline void PrintTo(const CellSet& cells, std::ostream* out) {
    for (const Cell cell : cells)
        PrintTo(cell, out);
}

inline void PrintTo(ElementId id, std::ostream* out) {
    *out << toNumber(id);
}

} // namespace quillomo
