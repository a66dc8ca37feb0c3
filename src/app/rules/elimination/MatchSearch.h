#pragma once

#include "app/rules/field/CellSet.h"

#include <vector>

namespace quillomo {

struct Field;

/// The fewest entries of a list that vanishes.
inline constexpr int CONTINUOUS_AMOUNT = 3;

/// Balls of one colour with the rainbow balls that join them, in the order in which they were found.
/// A rainbow ball can stand in several lists, and twice in one that was merged through it.
using SameColorList = std::vector<Cell>;

/// The lists that vanish when the search starts from the stop balls, which already lie on the field.
/// With `dropLandingOnly`, a list made of nothing but stop balls stays.
[[nodiscard]] std::vector<SameColorList> findSameColorLists(const Field& field, const CellSet& tbStopBall,
                                                            bool dropLandingOnly);

} // namespace quillomo
