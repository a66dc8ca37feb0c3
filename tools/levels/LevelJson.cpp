/*
 * Writes the finished level tables as one JSON object with a member for each table.
 * levelTablesJson() first creates the tables empty, then fills those of the levels through
 * addLevel() and the others directly. Rows with a number of their own use it as key, while
 * append() counts up keys for the rest. Nothing is validated here, as the tables are expected to
 * be complete.
 */
#include "levels/LevelBook.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace quillomo {
namespace {

using nlohmann::json;

// An empty list counts as all zeros too: {} and {0, 0} become 0, while {0, 2} stays a list.
json listOrZero(const std::vector<int>& list) {
    return std::ranges::all_of(list, [](int entry) { return entry == 0; }) ? json(0) : json(list);
}

/// For the tables whose rows are numbered, or whose keys mean nothing.
void append(json& table, json row) {
    // The size is taken before the row goes in, so keys run "1", "2", "3". That holds only while a
    // table is filled by this function alone.
    const std::string key = std::to_string(table.size() + 1);
    table[key] = std::move(row);
}

// The fields that a level and a stage of the extreme mode share; sectionJson() and
// levelTablesJson() add their own to the result.
json dealingJson(const LevelRow& row) {
    json fields{{"color_range", row.color_range},
                {"fixedColor", listOrZero(row.fixedColor)},
                {"down_type", row.down_type},
                {"droptype_help", listOrZero(row.droptype_help)},
                {"dropcolor_help", listOrZero(row.dropcolor_help)},
                {"fixedShape", listOrZero(row.fixedShape)},
                {"up_id", row.up_id}};
    for (std::size_t index = 0; index < row.colorWeights.size(); ++index)
        fields["color_" + std::to_string(index + 1)] = row.colorWeights[index];
    // Without a raise rule both keys are left out, so a reader of the data has to look for them
    // before use.
    if (row.num_up_line) {
        fields["num_up_line"] = *row.num_up_line;
        fields["num_up_line_value"] = row.num_up_line_value;
    }
    return fields;
}

json targetJson(const SectionRow& row) {
    // A score goal is a list of one number, such as [5000]. A goal of objects is two lists of
    // equal length, ids and counts: 10 of id 6 and 3 of id 9 give [[6, 9], [10, 3]].
    if (row.target_type == TargetKind::Score)
        return json::array({row.targetScore});
    json lists = json::array({json::array(), json::array()});
    for (const LevelTarget& target : row.targets) {
        lists[0].push_back(target.id);
        lists[1].push_back(target.count);
    }
    return lists;
}

json sectionJson(const SectionRow& row) {
    json fields = dealingJson(row);
    fields.update({{"target_type", static_cast<int>(row.target_type)},
                   {"target_argv", targetJson(row)},
                   {"limit_type", static_cast<int>(row.limit_type)},
                   {"limit_argv", row.limit_argv},
                   {"pass_score1", row.pass_score[0]},
                   {"pass_score2", row.pass_score[1]},
                   {"pass_score3", row.pass_score[2]},
                   {"new_Element", listOrZero(row.new_Element)}});
    return fields;
}

// `number` is the row number of the first row and `step` what each further row adds. Rows of all
// ids share one table, and only "level_id" tells them apart.
void appendCellRows(json& table, int id, const std::vector<CellCodeRow>& rows, int number, int step) {
    for (const CellCodeRow& codes : rows) {
        json fields{{"level_id", id}, {"row", number}};
        int column = 0;
        for (const CellCode code : codes) {
            // A plain cell is written as a number, a marked one as text with the mark in front:
            // number 3 with '~' becomes "~3". Columns count from 1.
            fields["col" + std::to_string(++column)] =
                code.mark == '\0' ? json(code.number) : json(code.mark + std::to_string(code.number));
        }
        append(table, std::move(fields));
        number += step;
    }
}

void addLevel(json& file, int level, const LevelTables& tables) {
    const int id = LEVEL_KEY_BASE + level;
    // A level needs an entry in props_fall, levelMap and boss as well as in section, even if it
    // has no monsters, because at() does not create one.
    const PropsFallRow& pay = tables.props_fall.at(level);
    file["section"][std::to_string(id)] = sectionJson(tables.section.at(level));
    file["props_fall"][std::to_string(id)] = {
        {"ap", pay.ap}, {"coin", pay.coin}, {"level_drop", pay.level_drop}};

    const LevelLayout& layout = tables.levelMap.at(level);
    // The start rows are stored from the floor upwards, so their numbers fall from FLOOR_ROW. The
    // rows under the floor continue downwards from FLOOR_ROW + 1, which leaves neither gap nor
    // overlap.
    appendCellRows(file["levelMap"], id, layout.startRows, FLOOR_ROW, -1);
    appendCellRows(file["levelMap"], id, layout.underFloorRows, FLOOR_ROW + 1, 1);

    for (const BossRow& boss : tables.boss.at(level)) {
        json fields{{"level_id", id}, {"boss_id", boss.boss_id}, {"boss_hp", boss.boss_hp}};
        // Monsters with hit points alone, as the slime has, get no "other" key.
        if (!boss.other.empty())
            fields["other"] = boss.other;
        append(file["boss"], std::move(fields));
    }
}

} // namespace

json levelTablesJson(const LevelTables& tables) {
    json file;
    for (const char* name : {"section", "props_fall", "levelMap", "boss", "dibu", "shape", "FixedShape",
                             "ex_difficulty", "superDiBu"})
        file[name] = json::object();

    for (const auto& [level, row] : tables.section)
        addLevel(file, level, tables);
    // Row numbers start again at 1 for each id, while the keys of the table run on.
    for (const auto& [id, rows] : tables.dibu)
        appendCellRows(file["dibu"], id, rows, 1, 1);
    for (const auto& [id, rows] : tables.superDiBu)
        appendCellRows(file["superDiBu"], id, rows, 1, 1);
    for (const auto& [id, slots] : tables.shape)
        file["shape"][std::to_string(id)] = {{"id", id}, {"el_pos", slots}};
    for (const auto& [id, group] : tables.FixedShape)
        file["FixedShape"][std::to_string(id)] = {{"el_pos", group.el_pos}, {"color", group.color}};
    // The order of the stages becomes their keys, so it must already be the order of play.
    for (const ExtremeStageRow& stage : tables.ex_difficulty) {
        json fields = dealingJson(stage);
        fields.update({{"score_demand", stage.score_demand}, {"drop_speed", stage.drop_speed}});
        append(file["ex_difficulty"], std::move(fields));
    }
    return file;
}

} // namespace quillomo
