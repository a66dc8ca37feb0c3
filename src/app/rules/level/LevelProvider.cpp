/*
 * Answers what a play needs from the level tables: start field, monsters, falling groups and
 * rising rows. A normal level keeps one row throughout, while the extreme mode switches rows and
 * colours with enterStage(). The current row and colours are shared by the methods that deal
 * groups, and the row is a pointer into the tables, which must therefore outlive this object.
 */
#include "app/rules/level/LevelProvider.h"

#include "app/rules/Dice.h"
#include "app/rules/level/PreLevelParams.h"
#include "app/rules/level/StartField.h"

#include <algorithm>
#include <cstddef>

namespace quillomo {
namespace {

constexpr int ITEM_SLOTS = 5;

/// The table's entry, or an empty one: a level need not have a layout, monsters or random rows.
template <typename Entry>
Entry entryOrEmpty(const std::map<int, Entry>& table, int key) {
    // Looks up without inserting, since the table is const; at() would throw for a level that has
    // no entry.
    const auto found = table.find(key);
    return found == table.end() ? Entry{} : found->second;
}

} // namespace

// Members are initialised in the order of their declaration: chooseColors() reads the tables, the
// level, the row and the dice, so these must be declared before the colours.
LevelProvider::LevelProvider(const LevelTables& tables, const PreLevelParams& params, Dice& dice)
    : tables_(tables), dice_(dice), level_(params.level), specialBubble_(params.specialBubble),
      row_(&firstRow()), colors_(params.tbColor ? *params.tbColor : chooseColors()), groups_(tables, dice),
      risingRows_(entryOrEmpty(tables.levelMap, level_).underFloorRows, !isExtreme() && row_->up_id == 0) {}

const ExtremeStageRow& LevelProvider::stageRow(int stage) const {
    return tables_.ex_difficulty.at(static_cast<std::size_t>(std::max(stage, 1) - 1));
}

const LevelRow& LevelProvider::firstRow() const {
    if (isExtreme())
        return stageRow(1);
    // A normal level must have a section row; at() throws otherwise.
    return tables_.section.at(level_);
}

LevelColors LevelProvider::chooseColors() {
    std::vector<ElementId> required;
    const auto require = [&required](int number) {
        const ElementId id = toElementId(number);
        // Targets can be other things than balls, and a colour can be both fixed and a target;
        // both cases are skipped, because DetermineTheColor() would otherwise count a colour
        // twice.
        if (isBallColor(id) && std::ranges::find(required, id) == required.end())
            required.push_back(id);
    };
    std::ranges::for_each(row_->fixedColor, require);
    // The extreme mode has no section row to read targets from.
    if (!isExtreme()) {
        for (const LevelTarget& target : tables_.section.at(level_).targets)
            require(target.id);
    }
    return DetermineTheColor(row_->color_range, required, dice_);
}

InitialField LevelProvider::getDownBubbleById() {
    if (isExtreme())
        return extremeStartField(firstRow().color_range, colors_, dice_);
    // A level without a layout gets an empty one here.
    return layoutStartField(entryOrEmpty(tables_.levelMap, level_), colors_, specialBubble_, dice_);
}

MonsterStatsByKind LevelProvider::getBossData() const {
    MonsterStatsByKind kinds;
    for (const BossRow& row : entryOrEmpty(tables_.boss, level_)) {
        // Rows with the same monster id share one entry, so the later row's health wins.
        MonsterStats& stats = kinds[toElementId(row.boss_id)];
        stats.hp = row.boss_hp;
        // The two extra values are taken together; with fewer than two, both keep their defaults.
        if (row.other.size() >= 2) {
            stats.round = row.other[0];
            stats.num = row.other[1];
        }
    }
    return kinds;
}

int LevelProvider::getBubbleRandId() {
    return isExtreme() ? groups_.getSuperBubbleRandId(*row_) : groups_.getBubbleRandId(*row_);
}

FallGroup LevelProvider::getBubbleById(int shapeId) {
    return groups_.getBubbleById(shapeId, *row_, colors_);
}

RaiseLimit LevelProvider::getJackingLimit() const {
    RaiseLimit limit;
    // Reads the first row, so a later extreme stage does not change the limit. A row with 20 and 2
    // means that two rows rise when fewer than 20 objects remain; without a number the map stays
    // empty.
    if (const LevelRow& row = firstRow(); row.num_up_line)
        limit.tbRaiseAmount[*row.num_up_line] = row.num_up_line_value;
    return limit;
}

RaiseRows LevelProvider::jackingBubble(const RaiseRequest& request) {
    // The extreme mode goes by the stage in the request, not by the current row, and has its own
    // table. The rows are coloured with the colours in force at the time of the call.
    const auto randomRows = isExtreme() ? entryOrEmpty(tables_.superDiBu, stageRow(request.nDifficulty).up_id)
                                        : entryOrEmpty(tables_.dibu, row_->up_id);
    return risingRows_.take(request.nRaiseHeight, randomRows, colors_, dice_);
}

int LevelProvider::getRandomProp() {
    return dice_.myRandomRange(1, ITEM_SLOTS);
}

double LevelProvider::getSuperData(int stage) const {
    return stageRow(stage).drop_speed;
}

void LevelProvider::enterStage(int stage) {
    // The row must be set before the colours are chosen, because chooseColors() takes their number
    // and the fixed ones from it. The group generator is kept, so its counters run on across
    // stages.
    row_ = &stageRow(stage);
    colors_ = chooseColors();
}

} // namespace quillomo
