#pragma once

#include "levels/LevelDraft.h"

#include <map>
#include <vector>

// What the game takes for granted about its level data. Each check throws `LevelError` at the faulty line.

namespace quillomo {

/// The threshold of the row that closes the stages of the extreme mode.
inline constexpr int UNREACHABLE_SCORE = 9999999;

/// The slots that each shape occupies.
using Shapes = std::map<int, std::vector<int>>;

/// A shape or a scripted group must be able to fall and to turn.
void checkGroupSlots(const std::vector<int>& slots, const LevelLine& line);

void checkRisingRow(const DrawnRow& row);
void checkStartField(const LevelDraft& level);
void checkGoal(const LevelDraft& level);

/// All of these, and the level's colours, groups and raise rule.
void checkLevel(const LevelDraft& level, const Shapes& shapes);
void checkStages(const std::vector<LevelDraft>& stages, const Shapes& shapes);

/// The balls, obstacles, machines and monsters of a row, with some colour or other for each slot.
[[nodiscard]] std::vector<ElementId> elementsIn(const DrawnRow& row);

} // namespace quillomo
