#pragma once

#include "app/data/LevelTables.h"
#include "levels/LevelWords.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quillomo {

/// Shared sets of rising rows by their names.
using NamedRowSets = std::map<std::string, std::vector<DrawnRow>, std::less<>>;

/// One of a level's first groups. What is 0 or empty is left to chance.
struct ScriptedGroup {
    LevelLine line;
    int shape = 0;
    int color = 0;
    FixedShapeRow balls = {};
};

/// A level or a stage of the extreme mode as its source has it, with the lines that a complaint can name.
struct LevelDraft {
    /// Where it starts.
    LevelLine start;
    /// The line of each setting that was given.
    std::map<std::string, LevelLine, std::less<>> settings = {};

    SectionRow row = {};
    PropsFallRow pay = {};
    std::vector<BossRow> monsters = {};
    std::vector<ScriptedGroup> groups = {};
    /// The percentages of groups with 1, 2, 3... colours.
    std::vector<int> mix = {};
    /// From the floor upwards; in the order of rising; in any order.
    std::vector<DrawnRow> field = {};
    std::vector<DrawnRow> underFloor = {};
    std::vector<DrawnRow> refill = {};

    int scoreDemand = 0;
    double speed = 1;

    /// Fails when the setting was not given.
    [[nodiscard]] const LevelLine& lineOf(std::string_view setting) const;
    /// The rows of the field and all that can rise.
    [[nodiscard]] std::vector<DrawnRow> allRows() const;
    /// The colours that the draft names anywhere, targets aside.
    [[nodiscard]] std::vector<int> realColors() const;
};

[[nodiscard]] LevelDraft parseLevel(const LevelSource& source, const NamedRowSets& sets);

/// Each stage starts as a copy of the one before.
[[nodiscard]] std::vector<LevelDraft> parseStages(const LevelSource& source, const NamedRowSets& sets);

} // namespace quillomo
