/*
 * Builds the level tables in one pass over the file. Rows of numbered levels carry keys offset by
 * `LEVEL_KEY_BASE`, which is taken off here, so that the maps use plain level numbers. Layouts and
 * rising rows share one path: cells are parsed, grouped by owner and row number, then cut into
 * unbroken runs. Numbered levels and extreme stages likewise share `readLevelRow` for their common
 * fields.
 */
#include "app/data/LevelTables.h"

#include "app/data/TableFile.h"
#include "base/Numbers.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace quillomo {
namespace {

using Numbers = std::vector<int>;
/// Rows of cell codes by what their `level_id` names, and then by their `row`.
using NumberedRows = std::map<int, std::map<int, CellCodeRow>>;

constexpr std::string_view CELL_MARKS = "#~ABCD";
constexpr int MOST_COLORS = 6;
constexpr int GROUP_SLOTS = 8;
constexpr int FIRST_LEVEL_KEY = LEVEL_KEY_BASE + 1;
/// Below the extreme mode, which has no rows of its own.
constexpr int LAST_LEVEL_KEY = LEVEL_KEY_BASE + 9999;

// For tables with one row per level, where the row's own id is the key: 10012 is level 12.
int levelOfKey(const TableRow& row) {
    return row.idInRange(FIRST_LEVEL_KEY, LAST_LEVEL_KEY) - LEVEL_KEY_BASE;
}

// For tables in which several rows can belong to one level, so the level is named by a field and
// not by the row's id.
int levelOfField(const TableRow& row) {
    return row.getInRange("level_id", FIRST_LEVEL_KEY, LAST_LEVEL_KEY) - LEVEL_KEY_BASE;
}

// Set numbers carry no offset; they are kept as they stand because `up_id` refers to them.
int setOfField(const TableRow& row) {
    return row.get<int>("level_id");
}

/// A field that holds a list, one value, or 0 for none.
Numbers optionalList(const TableRow& row, std::string_view field) {
    // Only a list of exactly one 0 counts as none. A longer list keeps its zeros, since {0, 3}
    // leaves the first group to chance and fixes the second.
    Numbers list = row.get<Numbers>(field, {});
    return list == Numbers{0} ? Numbers{} : list;
}

void readLevelRow(const TableRow& row, LevelRow& level) {
    level.color_range = row.getInRange("color_range", 1, MOST_COLORS);
    level.fixedColor = optionalList(row, "fixedColor");
    // Index 0 reads `color_1` and index 4 reads `color_5`; the default for a class is an empty
    // list.
    for (std::size_t index = 0; index < level.colorWeights.size(); ++index)
        level.colorWeights[index] = row.get<Numbers>("color_" + std::to_string(index + 1), {});
    level.down_type = row.get<int>("down_type");
    level.droptype_help = optionalList(row, "droptype_help");
    level.dropcolor_help = optionalList(row, "dropcolor_help");
    level.fixedShape = optionalList(row, "fixedShape");
    level.up_id = row.get("up_id", 0);
    // Kept optional, so that a row without the field differs from one that says 0.
    level.num_up_line = row.find<int>("num_up_line");
    level.num_up_line_value = row.get("num_up_line_value", 0);
}

/// A list of ids and a list of counts, or one id and its count.
std::vector<LevelTarget> readTargets(const TableRow& row) {
    // [[7, 9], [20, 5]] becomes the targets {7, 20} and {9, 5}. The sizes are compared first
    // because the loop indexes both lists by the length of the first.
    const auto lists = row.get<std::vector<Numbers>>("target_argv");
    row.require(lists.size() == 2 && !lists[0].empty() && lists[0].size() == lists[1].size(), "target_argv",
                "must hold ids and as many counts");
    std::vector<LevelTarget> targets;
    for (std::size_t index = 0; index < lists[0].size(); ++index)
        targets.push_back({lists[0][index], lists[1][index]});
    return targets;
}

SectionRow readSection(const TableRow& row) {
    SectionRow section;
    readLevelRow(row, section);
    // The range stops at 2, so `TargetKind::Extreme` cannot come from the file. The same holds for
    // `LimitKind::None` below.
    section.target_type = static_cast<TargetKind>(row.getInRange("target_type", 1, 2));
    if (section.target_type == TargetKind::Objects) {
        section.targets = readTargets(row);
    } else {
        // Here the field is a flat list: [5000, 8000] gives 5000 as the first score and 8000 as
        // the target. A single score serves as both.
        const auto scores = row.get<Numbers>("target_argv");
        row.require(!scores.empty(), "target_argv", "must hold a score");
        section.targetScore = scores.back();
        section.firstTargetScore = scores.front();
    }
    section.limit_type = static_cast<LimitKind>(row.getInRange("limit_type", 1, 2));
    section.limit_argv = row.get<int>("limit_argv");
    section.pass_score = {row.get<int>("pass_score1"), row.get<int>("pass_score2"),
                          row.get<int>("pass_score3")};
    section.new_Element = optionalList(row, "new_Element");
    return section;
}

ExtremeStageRow readStage(const TableRow& row) {
    ExtremeStageRow stage;
    readLevelRow(row, stage);
    stage.score_demand = row.get<int>("score_demand");
    stage.drop_speed = row.get("drop_speed", 1.0);
    return stage;
}

CellCode readCellCode(const TableRow& row, const std::string& field) {
    // A plain number is a code without a mark. It has to be tested first, as the rest handles text
    // only.
    if (row.holds<int>(field))
        return {row.get<int>(field)};
    const auto text = row.get<std::string>(field);
    // "#12" becomes {12, '#'}. Text without a leading mark is refused even when it is all digits.
    const bool isMarked = !text.empty() && CELL_MARKS.find(text.front()) != std::string_view::npos;
    const auto number = isMarked ? parseInt(text.substr(1)) : std::nullopt;
    // `fail` must not return, because the line after it dereferences `number`. Past this point the
    // text also has at least its mark, so `front` is valid.
    if (!number)
        row.fail(field, "must be a cell code");
    return {*number, text.front()};
}

// `owner` tells which level or set a row belongs to, which lets one reader serve both numberings.
NumberedRows readCellRows(const TableFile& file, std::string_view table, int (*owner)(const TableRow&)) {
    NumberedRows sets;
    for (const TableRow& row : file.rows(table)) {
        // Both lookups create what is not there yet. If two rows share owner and number, the later
        // one overwrites the cells of the earlier.
        CellCodeRow& codes = sets[owner(row)][row.get<int>("row")];
        for (std::size_t column = 0; column < codes.size(); ++column)
            codes[column] = readCellCode(row, "col" + std::to_string(column + 1));
    }
    return sets;
}

/// The rows numbered `first`, `first + step` and so on, as far as the first gap.
std::vector<CellCodeRow> runOfRows(const std::map<int, CellCodeRow>& rows, int first, int step) {
    std::vector<CellCodeRow> run;
    // With rows 11, 10 and 8, a run from 11 downwards holds 11 and 10; row 8 is dropped. If
    // `first` itself is absent, the run is empty.
    for (int number = first; rows.contains(number); number += step)
        run.push_back(rows.at(number));
    return run;
}

std::map<int, LevelLayout> readLayouts(const TableFile& file) {
    std::map<int, LevelLayout> layouts;
    // The floor row opens the first run, which goes up through 10 and 9; the second starts at 12
    // and goes down. The order matters, as only the position in the run tells the height
    // afterwards.
    for (const auto& [level, rows] : readCellRows(file, "levelMap", levelOfField))
        layouts[level] = {runOfRows(rows, FLOOR_ROW, -1), runOfRows(rows, FLOOR_ROW + 1, 1)};
    return layouts;
}

RisingRowSets readRisingRows(const TableFile& file, std::string_view table) {
    RisingRowSets sets;
    for (const auto& [id, rows] : readCellRows(file, table, setOfField))
        sets[id] = runOfRows(rows, 1, 1);
    return sets;
}

BossRow readBoss(const TableRow& row) {
    // Anything but a list in `other` means no skill, and is read as an empty list.
    return {.boss_id = row.get<int>("boss_id"),
            .boss_hp = row.get<int>("boss_hp"),
            .other = row.holdsList("other") ? row.get<Numbers>("other") : Numbers{}};
}

PropsFallRow readPropsFall(const TableRow& row) {
    return {.ap = row.get<int>("ap"),
            .coin = row.get<int>("coin"),
            .level_drop = row.get("level_drop", 0),
            .output = row.get("output", 0),
            .chance = row.holdsList("chance") ? row.get<Numbers>("chance") : Numbers{},
            .prop_id = row.get<Numbers>("prop_id", {}),
            .prop_count = row.get<Numbers>("prop_count", {})};
}

/// Whatever is not a list stands for the centre alone.
Numbers readSlots(const TableRow& row) {
    if (!row.holdsList("el_pos"))
        return {1};
    auto slots = row.get<Numbers>("el_pos");
    // An empty list passes this check; only slots outside 1 to 8 are refused.
    row.require(std::ranges::all_of(slots, [](int slot) { return slot >= 1 && slot <= GROUP_SLOTS; }),
                "el_pos", "must hold slots from 1 to 8");
    return slots;
}

FixedShapeRow readFixedShape(const TableRow& row) {
    return {readSlots(row), row.get<Numbers>("color")};
}

} // namespace

LevelTables LevelTables::read(const TableFile& file) {
    LevelTables tables;
    for (const TableRow& row : file.rows("section"))
        tables.section[levelOfKey(row)] = readSection(row);
    for (const TableRow& row : file.rows("props_fall"))
        tables.props_fall[levelOfKey(row)] = readPropsFall(row);
    // A level can have several bosses, so they are appended in the order in which the file yields
    // them.
    for (const TableRow& row : file.rows("boss"))
        tables.boss[levelOfField(row)].push_back(readBoss(row));
    tables.levelMap = readLayouts(file);
    tables.dibu = readRisingRows(file, "dibu");
    tables.shape = file.keyed("shape", readSlots);
    tables.FixedShape = file.keyed("FixedShape", readFixedShape);

    // Row 1 of both tables is required before they are read as sequences, since the extreme mode
    // needs a first stage and a first box.
    file.requireRow("ex_difficulty", 1);
    file.requireRow("chest_fall", 1);
    tables.ex_difficulty = file.sequence("ex_difficulty", readStage);
    tables.superDiBu = readRisingRows(file, "superDiBu");
    tables.chest_fall =
        file.sequence("chest_fall", [](const TableRow& row) { return row.get<int>("count"); });
    return tables;
}

} // namespace quillomo
