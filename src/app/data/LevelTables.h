#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace quillomo {

class TableFile;

/// The level number that stands for the extreme mode.
inline constexpr int EXTREME_LEVEL = 20001;
/// The rows of level n are keyed by this plus n.
inline constexpr int LEVEL_KEY_BASE = 10000;
/// The `row` of `levelMap` that lies on the floor. Lower numbers are above it, higher ones under it.
inline constexpr int FLOOR_ROW = 11;

enum class TargetKind { Score = 1, Objects, Extreme };
enum class LimitKind { Steps = 1, Time, None };

/// What stands in one cell of a layout: a number, after one of the marks "#~ABCD" if it has one.
struct CellCode {
    int number = 0;
    char mark = '\0';

    friend bool operator==(CellCode, CellCode) = default;
};

/// Column 1 is at index 0.
using CellCodeRow = std::array<CellCode, 11>;

/// What a numbered level and a stage of the extreme mode both say: colours, groups and rising rows.
struct LevelRow {
    /// How many colours are in play.
    int color_range = 1;
    /// The colours that must be among them.
    std::vector<int> fixedColor;
    /// By shape class: the weights, out of 10000, of a group's having 1, 2, 3... colours.
    std::array<std::vector<int>, 5> colorWeights;
    /// The largest class of the random shapes.
    int down_type = 1;
    /// The shape, the one colour and the scripted group of the first groups; 0 leaves a group to chance.
    std::vector<int> droptype_help;
    std::vector<int> dropcolor_help;
    std::vector<int> fixedShape;
    /// The set that random rising rows come from; 0 for none.
    int up_id = 0;
    /// With fewer than `num_up_line` objects on the field, `num_up_line_value` rows rise.
    std::optional<int> num_up_line;
    int num_up_line_value = 0;
};

struct LevelTarget {
    int id = 0;
    int count = 0;

    friend bool operator==(LevelTarget, LevelTarget) = default;
};

struct SectionRow : LevelRow {
    TargetKind target_type = TargetKind::Score;
    /// The two readings of `target_argv`: the score of a score level (its last entry), the objects of a
    /// target level.
    int targetScore = 0;
    /// A score level's first entry, which the pre-level screen shows.
    int firstTargetScore = 0;
    std::vector<LevelTarget> targets;
    LimitKind limit_type = LimitKind::Steps;
    /// The steps or the seconds.
    int limit_argv = 0;
    /// The scores of the three stars.
    std::array<int, 3> pass_score{};
    /// The machines and monsters whose animations the level needs.
    std::vector<int> new_Element;
};

struct ExtremeStageRow : LevelRow {
    /// The score that ends the stage.
    int score_demand = 0;
    double drop_speed = 1;
};

struct LevelLayout {
    /// From the floor upwards.
    std::vector<CellCodeRow> startRows;
    /// In the order in which they rise.
    std::vector<CellCodeRow> underFloorRows;
};

struct BossRow {
    int boss_id = 0;
    int boss_hp = 1;
    /// The rounds between two uses of its skill and the skill's size; empty without a skill.
    std::vector<int> other;
};

/// A scripted group: slot `el_pos[i]` takes the level colour slot `color[i]`.
struct FixedShapeRow {
    std::vector<int> el_pos;
    std::vector<int> color;
};

/// What winning a level pays.
struct PropsFallRow {
    /// The stamina and the coins of the first three-star win.
    int ap = 0;
    int coin = 0;
    /// The coins of every win.
    int level_drop = 0;
    /// A random drop: `output` draws, each of which `chance` (out of 10000) turns into an id and a count.
    int output = 0;
    std::vector<int> chance;
    std::vector<int> prop_id;
    std::vector<int> prop_count;
};

/// Sets of rising rows by their `up_id`.
using RisingRowSets = std::map<int, std::vector<CellCodeRow>>;

/// The tables that describe the levels. What belongs to a level is keyed by its plain number.
struct LevelTables {
    std::map<int, SectionRow> section;
    std::map<int, LevelLayout> levelMap;
    std::map<int, std::vector<BossRow>> boss;
    std::map<int, PropsFallRow> props_fall;
    RisingRowSets dibu;
    /// The slots that each shape occupies.
    std::map<int, std::vector<int>> shape;
    std::map<int, FixedShapeRow> FixedShape;

    /// The stages of the extreme mode, its rising rows and the coins of its stage boxes.
    std::vector<ExtremeStageRow> ex_difficulty;
    RisingRowSets superDiBu;
    std::vector<int> chest_fall;

    [[nodiscard]] static LevelTables read(const TableFile& file);
};

} // namespace quillomo
