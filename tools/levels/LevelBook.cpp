/*
 * Builds the game's level tables from a folder of text sources. Group shapes are read first, then
 * the named row sets, then the levels, and the extreme stages last, because parsing a level or
 * stage needs the sets and checking it needs the shapes. Each source is parsed and checked before
 * its tables are filled, and whatever follows from the drawing, such as colour weights and ids of
 * row sets, is worked out here.
 */
#include "levels/LevelBook.h"

#include "base/Numbers.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace quillomo {
namespace {

namespace fs = std::filesystem;

constexpr int WEIGHT_PER_PERCENT = 100;
constexpr int FIXED_SHAPES_PER_LEVEL = 100;
constexpr int SHAPES_PER_CLASS = 1000;
constexpr std::size_t MOST_BALLS = 5;

LevelSource readSource(const fs::path& path) {
    std::ifstream file(path);
    // The file is tested before its text is read, so a missing one is reported by its path and
    // does not pass as an empty source.
    LevelLine{path.string()}.require(file.good(), "cannot be read");
    return {path.string(), {std::istreambuf_iterator<char>(file), {}}};
}

// The set sorts the paths, because a directory iterator promises no order and fromFolder depends
// on one.
std::set<fs::path> filesIn(const fs::path& folder, std::string_view extension) {
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension)
            files.insert(entry.path());
    }
    return files;
}

std::vector<CellCodeRow> codesOf(const std::vector<DrawnRow>& rows) {
    std::vector<CellCodeRow> codes;
    std::ranges::transform(rows, std::back_inserter(codes), &DrawnRow::codes);
    return codes;
}

/// The weights for groups of so many balls, which cannot have more colours than that.
std::vector<int> colorWeights(const std::vector<int>& mix, std::size_t balls) {
    // With a mix of 40, 30, 20, 10 and groups of 2 balls, there are two weights: 4000 for the
    // first, and 3000 + 2000 + 1000 = 6000 for the last, which takes the shares of all counts that
    // do not fit. The step below makes it 6001. Neither the mix nor the number of balls may be
    // zero in size, as the last weight must exist.
    std::vector<int> weights(std::min(mix.size(), balls));
    for (std::size_t index = 0; index < mix.size(); ++index)
        weights[std::min(index, weights.size() - 1)] += mix[index] * WEIGHT_PER_PERCENT;
    // The highest draw equals the sum of the shares, and would otherwise ask for one colour more.
    ++weights.back();
    return weights;
}

/// Levels that refill with the same rows share one set.
int idOfSet(RisingRowSets& sets, const std::vector<CellCodeRow>& rows) {
    // Zero means no set, so real ids start at 1. Sets are only ever added, which makes the size
    // plus one a free id.
    if (rows.empty())
        return 0;
    const auto found = std::ranges::find(sets, rows, &RisingRowSets::value_type::second);
    return found != sets.end() ? found->first
                               : sets.emplace(static_cast<int>(sets.size()) + 1, rows).first->first;
}

/// Fills in what follows from the pictures and the mix.
void deriveDealing(LevelRow& row, const LevelDraft& draft, RisingRowSets& sets) {
    row.fixedColor = draft.realColors();
    // Entry 0 is for groups of one ball, entry 1 for groups of two, and so on.
    for (std::size_t index = 0; index < row.colorWeights.size(); ++index)
        row.colorWeights[index] = colorWeights(draft.mix, index + 1);
    row.up_id = idOfSet(sets, codesOf(draft.refill));
}

std::vector<int> machinesAndMonsters(const LevelDraft& draft) {
    // The set drops repeats and leaves the ids in rising order.
    std::set<int> ids;
    for (const DrawnRow& row : draft.allRows()) {
        for (const ElementId id : elementsIn(row)) {
            if (isMachine(id) || isMonster(id))
                ids.insert(toNumber(id));
        }
    }
    return {ids.begin(), ids.end()};
}

} // namespace

LevelBook LevelBook::fromFolder(const std::string& folder) {
    LevelBook book;
    book.addShapes(readSource(fs::path(folder) / "groups.shapes"));
    for (const fs::path& path : filesIn(folder, ".rows"))
        book.addRowSet(path.stem().string(), readSource(path));
    // Levels must come in order for the check of the level before. Paths are sorted as text, so
    // numbers need leading zeros: "10-a" would come before "2-a" and fail, as level 9 is not there
    // yet, while "02-a" and "10-a" keep their order.
    for (const fs::path& path : filesIn(folder, ".level")) {
        const std::string name = path.stem().string();
        // The number is what stands before the first hyphen, or the whole name if there is none. A
        // name without a number gives 0, which the next check refuses.
        const int level = parseInt(name.substr(0, name.find('-'))).value_or(0);
        const LevelLine top{path.string()};
        top.require(level > 0 && level < LEVEL_KEY_BASE,
                    "the file's name must start with the level's number");
        top.require(!book.tables_.section.contains(level), "another file has this level's number");
        top.require(level == 1 || book.tables_.section.contains(level - 1),
                    "the level before this one is missing");
        book.setLevel(level, readSource(path));
    }
    book.setStages(readSource(fs::path(folder) / "extreme.stages"));
    return book;
}

void LevelBook::addShapes(const LevelSource& source) {
    for (const LevelLine& line : splitLines(source)) {
        const int id = line.numberAt(0);
        std::vector<int> slots;
        for (std::size_t index = 1; index < line.words.size(); ++index)
            slots.push_back(groupSlotNamed(line.words[index], line));
        checkGroupSlots(slots, line);
        // The id divided by 1000 must equal the number of slots, so 3012 needs exactly three.
        line.require(id / SHAPES_PER_CLASS == static_cast<int>(slots.size()) && slots.size() <= MOST_BALLS,
                     "a shape has up to five balls, and its id starts with their number");
        // emplace leaves an existing entry alone and reports false, which exposes a repeated id.
        line.require(tables_.shape.emplace(id, slots).second, "another shape has this id");
    }
}

void LevelBook::addRowSet(const std::string& name, const LevelSource& source) {
    std::vector<DrawnRow> rows;
    for (const LevelLine& line : splitLines(source))
        checkRisingRow(rows.emplace_back(readRow(line)));
    const LevelLine top{source.file};
    top.require(!rows.empty(), "a set needs a row");
    top.require(sets_.emplace(name, rows).second, "another set has this name");
}

void LevelBook::setLevel(int level, const LevelSource& source) {
    const LevelDraft draft = parseLevel(source, sets_);
    checkLevel(draft, tables_.shape);

    // Works on a copy, as the draft stays constant and still supplies the field, the monsters and
    // the pay below.
    SectionRow row = draft.row;
    deriveDealing(row, draft, tables_.dibu);
    scriptGroups(level, draft, row);
    row.new_Element = machinesAndMonsters(draft);
    tables_.section[level] = row;
    tables_.levelMap[level] = {codesOf(draft.field), codesOf(draft.underFloor)};
    tables_.boss[level] = draft.monsters;
    tables_.props_fall[level] = draft.pay;
}

void LevelBook::scriptGroups(int level, const LevelDraft& draft, LevelRow& row) {
    // Each level has its own run of 100 ids: level 12 uses 1201 to 1300, and level 13 starts at
    // 1301. More scripted groups than that would overwrite those of the next level.
    int id = level * FIXED_SHAPES_PER_LEVEL;
    for (const ScriptedGroup& group : draft.groups) {
        const bool isBallByBall = !group.balls.el_pos.empty();
        if (isBallByBall)
            tables_.FixedShape[++id] = group.balls;
        // The three lists grow together, so the same index describes the same group in each.
        // Groups without single balls get 0 and use up no id: balls, shape, balls gives 1201, 0,
        // 1202.
        row.fixedShape.push_back(isBallByBall ? id : 0);
        row.droptype_help.push_back(group.shape);
        row.dropcolor_help.push_back(group.color);
    }
}

void LevelBook::setStages(const LevelSource& source) {
    const auto drafts = parseStages(source, sets_);
    checkStages(drafts, tables_.shape);

    // The stages are replaced as a whole, and their row sets are numbered from 1 again, apart from
    // those of the levels.
    tables_.ex_difficulty.clear();
    tables_.superDiBu.clear();
    for (const LevelDraft& draft : drafts) {
        ExtremeStageRow stage{draft.row, draft.scoreDemand, draft.speed};
        deriveDealing(stage, draft, tables_.superDiBu);
        tables_.ex_difficulty.push_back(stage);
    }
    // The game takes only a threshold from the last row, and opens a box at every round beyond it.
    ExtremeStageRow closing = tables_.ex_difficulty.back();
    // The closing row copies the last stage and changes only its threshold, so three drafts give
    // four rows. There must be at least one stage to copy.
    closing.score_demand = UNREACHABLE_SCORE;
    tables_.ex_difficulty.push_back(closing);
}

} // namespace quillomo
