/*
 * Refuses a parsed level, or the stages of the extreme mode, whose settings contradict each other.
 * checkLevel() and checkStages() are the ways in: both use checkDealing() for colours, shapes and
 * rising rows, and add what is particular to each. Nothing is stored or changed here. A draft
 * passes in silence, or the first broken rule throws at the line it belongs to.
 */
#include "levels/LevelChecks.h"

#include "app/rules/field/Cell.h"
#include "app/rules/level/LevelColors.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace quillomo {
namespace {

// These are the 1-based places in GROUP_SLOT_NAMES of LevelWords.cpp, so both must change
// together: "c" is 1, "n" 2, "se" 4, "sw" 6 and "nn" 8.
constexpr int CENTRE_SLOT = 1;
constexpr int UPPER_SLOT = 2;
constexpr int LOWER_RIGHT_SLOT = 4;
constexpr int LOWER_LEFT_SLOT = 6;
constexpr int TOP_SLOT = 8;
constexpr std::size_t MOST_SCRIPTED_GROUPS = 99;

// Real colours and 0 lie below COLOR_SLOT_BASE, so their difference is negative and they pass.
// With 4 colours, slot 5 gives 5 > 4 and fails.
void checkSlot(int color, const LevelDraft& draft, const LevelLine& line) {
    const int slot = color - COLOR_SLOT_BASE;
    if (slot > draft.row.color_range)
        line.fail(fmt::format("slot {} is beyond the {} colours of {}:{}", slot, draft.row.color_range,
                              draft.start.file, draft.lineOf("colors").number));
}

void checkColors(const LevelDraft& draft) {
    const auto named = draft.realColors();
    std::set<int> required(named.begin(), named.end());
    for (const LevelTarget& target : draft.row.targets) {
        if (isBallColor(toElementId(target.id)))
            required.insert(target.id);
    }
    const auto range = static_cast<std::size_t>(draft.row.color_range);
    // A colour named in several places counts once. With "colors 3", red and yellow cells plus
    // blue and green targets need 4 colours and fail.
    draft.lineOf("colors").require(
        required.size() <= range,
        fmt::format("the cells, groups and targets name {} colours", required.size()));
    if (draft.mix.size() > range)
        draft.lineOf("mix").fail("a group cannot have more colours than the level");
    for (const DrawnRow& row : draft.allRows()) {
        for (const CellCode code : row.codes)
            checkSlot(colorNamedBy(code), draft, row.line);
    }
}

// A shape or color of 0 was left to chance, so it passes both of the first checks.
void checkGroup(const ScriptedGroup& group, const LevelDraft& level, const Shapes& shapes) {
    group.line.require(group.shape == 0 || shapes.contains(group.shape), "there is no such shape");
    checkSlot(group.color, level, group.line);
    if (group.balls.el_pos.empty())
        return;
    group.line.require(group.shape == 0 && group.color == 0,
                       "a group given ball by ball has no shape or color");
    checkGroupSlots(group.balls.el_pos, group.line);
    for (const int color : group.balls.color) {
        // LevelDraft::realColors() does not look at single balls, so a real colour here would
        // escape the count in checkColors().
        group.line.require(color > COLOR_SLOT_BASE,
                           "a group given ball by ball takes slots, not real colours");
        checkSlot(color, level, group.line);
    }
}

void checkRaiseRule(const LevelDraft& draft) {
    const LevelLine& line = draft.lineOf("rise");
    const int rows = draft.row.num_up_line_value;
    line.require(rows >= 1 && rows <= RAISE_MAX_LIMIT, "1 to 5 rows can rise at once");
    line.require(draft.row.num_up_line > 0, "no field ever holds fewer than 0 objects");
    line.require(!draft.underFloor.empty() || !draft.refill.empty(), "there are no rows to rise");
}

/// What a level and a stage have in common.
void checkDealing(const LevelDraft& draft, const Shapes& shapes) {
    checkColors(draft);
    // The class of a shape is its number divided by 1000, and the map is sorted, so the first key
    // has the smallest class. If that key is 3012, its class 3 suits "shapes 3" but not "shapes
    // 2".
    draft.start.require(!shapes.empty() && shapes.begin()->first / 1000 <= draft.row.down_type,
                        "no shape is small enough to fall here");
    if (draft.settings.contains("refill"))
        draft.lineOf("refill").require(!draft.refill.empty(), "expected the name of a set, or rows");
    std::ranges::for_each(draft.underFloor, checkRisingRow);
    std::ranges::for_each(draft.refill, checkRisingRow);
}

} // namespace

void checkGroupSlots(const std::vector<int>& slots, const LevelLine& line) {
    const std::set<int> taken(slots.begin(), slots.end());
    line.require(taken.size() == slots.size(), "a place is given twice");
    // Every place but the top one touches the centre, so these two rules also keep a group in one piece.
    line.require(taken.contains(CENTRE_SLOT), R"(a group needs its centre, "c")");
    if (taken.contains(TOP_SLOT))
        line.require(taken.contains(UPPER_SLOT) && !taken.contains(LOWER_RIGHT_SLOT) &&
                         !taken.contains(LOWER_LEFT_SLOT),
                     R"(a group with "nn" needs "n", and can have neither "se" nor "sw")");
}

void checkLevel(const LevelDraft& level, const Shapes& shapes) {
    checkDealing(level, shapes);
    if (level.groups.size() > MOST_SCRIPTED_GROUPS)
        level.lineOf("group").fail("at most 99 groups can be scripted");
    for (const ScriptedGroup& group : level.groups)
        checkGroup(group, level, shapes);
    // Rows that could rise without a "rise" line are caught too, since checkRaiseRule() asks for
    // that line first.
    if (level.settings.contains("rise") || !level.underFloor.empty() || !level.refill.empty())
        checkRaiseRule(level);
    checkStartField(level);
    checkGoal(level);
}

void checkStages(const std::vector<LevelDraft>& stages, const Shapes& shapes) {
    checkRaiseRule(stages.front());
    // Starting from 0 makes the first score positive; after that 1000, 2500 passes and 1000, 1000
    // fails.
    int reached = 0;
    for (const LevelDraft& stage : stages) {
        checkDealing(stage, shapes);
        // parseStages() erases the inherited "rise" line, so one found here was written in this
        // very stage. The first stage is known by its address, which is why the loop takes
        // references.
        if (&stage != &stages.front() && stage.settings.contains("rise"))
            stage.lineOf("rise").fail("the first stage's rule holds for the whole game");
        stage.start.require(stage.scoreDemand > reached, "the scores of the stages must rise");
        stage.start.require(stage.scoreDemand < UNREACHABLE_SCORE, "this score is out of reach");
        reached = stage.scoreDemand;
    }
}

} // namespace quillomo
