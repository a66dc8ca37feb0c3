/*
 * Looks a skill id up in a table for its pattern and strength, draws random targets on the field
 * to suit the pattern, and packs them with the matching blast and the bomb effects to show. The
 * field is read but not changed, so the plan describes a blast that is still to be carried out. An
 * unknown id or a draw without targets gives no plan, and the unknown id is also logged.
 */
#include "app/rules/turns/PetSkillPlans.h"

#include "app/rules/field/CellPicks.h"
#include "app/rules/field/Field.h"
#include "app/rules/turns/ItemPlans.h"
#include "base/Log.h"

#include <algorithm>
#include <array>

namespace quillomo {
namespace {

enum class Pattern { Range, Row, Column, SameColor, Cross };

struct ActiveSkill {
    int id;
    Pattern pattern;
    /// The rings of a range blast; the number of targets of any other.
    int strength;
};

constexpr std::array<ActiveSkill, 10> ACTIVE_SKILLS{{{21, Pattern::Range, 1},
                                                     {22, Pattern::Range, 2},
                                                     {24, Pattern::Row, 1},
                                                     {25, Pattern::Row, 2},
                                                     {27, Pattern::Column, 1},
                                                     {28, Pattern::Column, 2},
                                                     {30, Pattern::SameColor, 1},
                                                     {31, Pattern::SameColor, 2},
                                                     {34, Pattern::Cross, 1},
                                                     {35, Pattern::Cross, 2}}};

std::vector<Cell> getRandomEnableExplosionObject(const Field& field, int count, Dice& dice) {
    std::vector<Cell> cells = fieldCells();
    // A cell held by tbMachine is left out even when it counts as occupied.
    std::erase_if(cells,
                  [&field](Cell cell) { return !field.isObjectExist(cell) || field.tbMachine.has(cell); });
    return pickSome(cells, count, dice);
}

/// The leftmost occupied cell of each drawn row.
std::vector<Cell> getRandomGroundBallRow(const Field& field, int count, Dice& dice) {
    std::vector<Cell> centres;
    // Rows without objects add no centre, so none of them can be drawn.
    for (int height = 1; height <= HEIGHT; ++height) {
        if (const auto first = firstObjectInRow(field, height))
            centres.push_back(*first);
    }
    return pickSome(centres, count, dice);
}

/// The lowest occupied cell of each drawn column.
std::vector<Cell> getRandomGroundBallColumn(const Field& field, int count, Dice& dice) {
    std::vector<Cell> centres;
    // Comparing with the last centre alone relies on fieldCells() running column by column from
    // the floor up; in another order a column could add several centres, or one that is not its
    // lowest.
    for (const Cell cell : fieldCells()) {
        if (field.isObjectExist(cell) && (centres.empty() || centres.back().nColumn != cell.nColumn))
            centres.push_back(cell);
    }
    return pickSome(centres, count, dice);
}

PetSkillPlan planSameColor(const Field& field, int count, Dice& dice) {
    const std::vector<BlastColor> colors = getRandomGroundBallColor(field, count, dice);
    std::vector<Cell> centres;
    centres.reserve(colors.size());
    // Each color keeps a target, a default Cell where it has no centre, so the plan counts as
    // empty only when no color was drawn.
    for (const BlastColor& color : colors)
        centres.push_back(color.centre.value_or(Cell{}));
    return {centres, SameColorBlast{colors, SameColorSource::PetSkill}, {}};
}

PetSkillPlan planOf(const ActiveSkill& skill, const Field& field, Dice& dice) {
    std::vector<Cell> cells;
    switch (skill.pattern) {
    case Pattern::Range:
        // Strength sets the rings here, not the number of targets: skill 22, with strength 2,
        // draws one centre and gets an nBang of 3.
        cells = getRandomEnableExplosionObject(field, 1, dice);
        // front() needs a cell, and the empty plan returned instead makes planPetSkill() give
        // none.
        if (cells.empty())
            return {};
        return {cells, RangeBlast{.centre = cells.front(), .nBang = skill.strength + 1, .bProps = true}, {}};
    case Pattern::Row:
        cells = getRandomGroundBallRow(field, skill.strength, dice);
        return {cells, RowBlast{cells}, {BombType::Row}};
    case Pattern::Column:
        cells = getRandomGroundBallColumn(field, skill.strength, dice);
        return {cells, ColumnBlast{cells}, {BombType::Column}};
    case Pattern::Cross:
        cells = getRandomEnableExplosionObject(field, skill.strength, dice);
        return {cells, CrossBlast{cells}, {BombType::Row, BombType::Column}};
    case Pattern::SameColor:
        break;
    }
    return planSameColor(field, skill.strength, dice);
}

} // namespace

std::optional<PetSkillPlan> planPetSkill(const Field& field, int skillId, Dice& dice) {
    const auto* skill = std::ranges::find(ACTIVE_SKILLS, skillId, &ActiveSkill::id);
    if (skill == ACTIVE_SKILLS.end()) {
        logError("没有ID为{}的宠物主动技能", skillId);
        return std::nullopt;
    }
    PetSkillPlan plan = planOf(*skill, field, dice);
    if (plan.targets.empty())
        return std::nullopt;
    return plan;
}

} // namespace quillomo
