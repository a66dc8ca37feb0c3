/*
 * Checks the drawn rows of a level before it is accepted: where monsters fit, whether everything
 * is held up, and whether birds have company. DrawnField turns the rows into a game Field and
 * keeps the drawn lines beside it, so that a failed rule is reported at the line and column that
 * broke it. For a start field, the monsters must be placed before the standing check, because that
 * check asks the finished field what is held.
 */
#include "app/rules/elimination/Gravity.h"
#include "app/rules/level/CellCodes.h"
#include "levels/LevelChecks.h"

#include <fmt/core.h>

#include <algorithm>

namespace quillomo {
namespace {

constexpr std::size_t MOST_MONSTERS = 10;
constexpr std::size_t MONSTER_CELLS = 7;

// The full list of colours is passed for both palettes, so decoding does not depend on the colours
// a level has chosen.
DecodedCell decoded(CellCode code) {
    const std::vector<ElementId> all(BALL_COLORS.begin(), BALL_COLORS.end());
    return swap(code, {all, all});
}

/// The rows of a picture, from the floor upwards, as a field that complains at the right line.
class DrawnField {
public:
    explicit DrawnField(const std::vector<DrawnRow>& rows) : rows_(rows) {
        // Cells count from 1, with height 1 at the floor, while rows and codes count from 0. The
        // monster of a cell is only noted here; its body enters the field in placeMonsters.
        for (const Cell cell : fieldCells(static_cast<int>(rows.size()))) {
            const DecodedCell content =
                decoded(rowOf(cell).codes.at(static_cast<std::size_t>(cell.nColumn - 1)));
            field_.setContent(cell, content.content);
            centres_.assign(cell, content.monster);
        }
    }

    void placeMonsters(const std::vector<BossRow>& stats) {
        for (const auto& [centre, kind] : centres_) {
            const MonsterRecord monster = newMonster(kind, centre, {});
            // A body is the centre and its six neighbours. Fewer than seven cells mean that the
            // centre lies too close to an edge.
            require(monster.tbGrids.size() == MONSTER_CELLS, centre, "the monster reaches out of the field");
            for (const Cell cell : monster.tbGrids) {
                // The test runs before createNewMonster, so it looks at the field without the
                // monster being placed.
                require(!field_.isObjectExist(cell), centre, "a monster needs its six neighbours to itself");
                require(cell.nHeight <= topSafeHeight(cell.nColumn), centre, "the monster is over the line");
            }
            require(std::ranges::count(stats, toNumber(kind), &BossRow::boss_id) > 0, centre,
                    fmt::format(R"("monster {}" is missing)", nameOf(kind)));
            field_.createNewMonster(monster);
            // Counted after adding, so the complaint about an eleventh monster points at the
            // eleventh's own centre.
            require(field_.tbMonsterList.size() <= MOST_MONSTERS, centre, "a level has at most ten monsters");
        }
        // This waits until all monsters are placed, since a cell marked "x" may belong to any one
        // of them.
        for (const Cell cell : fieldCells(static_cast<int>(rows_.size()))) {
            const bool isMarked = rowOf(cell).line.word(static_cast<std::size_t>(cell.nColumn - 1)) == "x";
            require(!isMarked || field_.tbMonsterGrid.has(cell), cell, "no monster covers this cell");
        }
    }

    void checkStanding() const {
        const CellSet held = findEarthingBall(field_);
        CellSet standing = field_.objectCells();
        // The centres join the objects so that a monster, too, must be held up by something.
        standing |= centres_.cells();
        for (const Cell cell : standing) {
            require(cell.nHeight <= topSafeHeight(cell.nColumn), cell, "this is over the line");
            require(held.has(cell), cell, "nothing holds this up");
        }
    }

    // A bird fails if its neighbours are empty or birds themselves; two birds that touch nothing
    // but each other both fail.
    void checkBirds() const {
        const auto isBird = [this](Cell cell) { return field_.hasObstacle(cell, ElementId::Bird); };
        const auto keepsBird = [&](Cell cell) { return field_.isObjectExist(cell) && !isBird(cell); };
        for (const Cell cell : field_.objectCells()) {
            const Neighbours around(cell);
            require(!isBird(cell) || std::any_of(around.begin(), around.end(), keepsBird), cell,
                    "a bird needs a neighbour that is no bird");
        }
    }

private:
    [[nodiscard]] const DrawnRow& rowOf(Cell cell) const {
        return rows_.at(static_cast<std::size_t>(cell.nHeight - 1));
    }

    void require(bool met, Cell cell, std::string_view problem) const {
        if (!met)
            rowOf(cell).line.fail(fmt::format("column {}: {}", cell.nColumn, problem));
    }

    // Held by reference, so the vector must outlive this object.
    const std::vector<DrawnRow>& rows_;
    Field field_;
    FieldGrid<ElementId> centres_;
};

} // namespace

// Lists what the cells contain, repeats included, so that callers can count. One cell can add
// several entries, such as a ball and the obstacle on it.
std::vector<ElementId> elementsIn(const DrawnRow& row) {
    std::vector<ElementId> elements;
    for (const CellCode code : row.codes) {
        const auto [content, monster] = decoded(code);
        for (const auto& id : {content.ball, content.machine, monster}) {
            if (id)
                elements.push_back(*id);
        }
        if (content.obstacle)
            elements.push_back(content.obstacle->nId);
    }
    return elements;
}

void checkRisingRow(const DrawnRow& row) {
    const auto elements = elementsIn(row);
    row.line.require(!elements.empty(), "a rising row must not be empty");
    row.line.require(std::ranges::none_of(elements, isMonster), "a monster cannot lie under the floor");
    // The row is checked as a field of its own, so a bird needs its neighbour within the same row
    // and cannot rely on the row above or below.
    const std::vector<DrawnRow> alone{row};
    DrawnField(alone).checkBirds();
}

void checkStartField(const LevelDraft& level) {
    level.lineOf("field").require(!level.field.empty() && level.field.size() <= DEADLINE,
                                  "a field is 1 to 11 rows high");
    DrawnField field(level.field);
    field.placeMonsters(level.monsters);
    field.checkStanding();
    field.checkBirds();
}

} // namespace quillomo
