#pragma once

#include "app/data/LevelTables.h"
#include "app/rules/level/LevelRecords.h"

#include <cstddef>
#include <vector>

namespace quillomo {

class Dice;
struct LevelColors;

/// Deals the rows that rise: the level's own under-floor rows in their order, then random ones.
class RisingRows {
public:
    /// A level that `runsOut` has no random rows to follow its own.
    RisingRows(std::vector<CellCodeRow> underFloor, bool runsOut);

    /// A request that a level which runs out cannot meet in full raises nothing, and uses up what was left.
    [[nodiscard]] RaiseRows take(int count, const std::vector<CellCodeRow>& randomRows,
                                 const LevelColors& colors, Dice& dice);

private:
    /// As many of the rows wanted as are still under the floor.
    [[nodiscard]] std::vector<CellCodeRow> newJacking(std::size_t count);

    std::vector<CellCodeRow> underFloor_;
    std::size_t taken_ = 0;
    bool runsOut_;
};

} // namespace quillomo
