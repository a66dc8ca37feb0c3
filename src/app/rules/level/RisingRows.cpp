/*
 * Turns a request for rising rows into decoded field rows, using up the level's own rows first and
 * then drawing random ones. `taken_` marks how far the own rows are spent and only moves forward.
 */
#include "app/rules/level/RisingRows.h"

#include "app/rules/level/CellCodes.h"
#include "app/rules/level/Draws.h"

#include <algorithm>
#include <utility>

namespace quillomo {
namespace {

/// Rows past this many in one request stay empty.
constexpr std::size_t MOST_FILLED_ROWS = 11;

} // namespace

RisingRows::RisingRows(std::vector<CellCodeRow> underFloor, bool runsOut)
    : underFloor_(std::move(underFloor)), runsOut_(runsOut) {}

RaiseRows RisingRows::take(int count, const std::vector<CellCodeRow>& randomRows, const LevelColors& colors,
                           Dice& dice) {
    // A negative count is treated as 0, which yields an empty list and not the refusal below.
    const auto wanted = static_cast<std::size_t>(std::max(count, 0));
    std::vector<CellCodeRow> codes = newJacking(wanted);
    if (runsOut_ && codes.size() < wanted)
        return std::nullopt;
    // The list of random rows is not changed by a draw, so a row can come up again. If it is
    // empty, the rows still wanted stay empty.
    while (codes.size() < wanted && !randomRows.empty())
        codes.push_back(drawFrom(randomRows, dice));

    std::vector<FieldRow> rows(wanted);
    for (std::size_t index = 0; index < std::min(codes.size(), MOST_FILLED_ROWS); ++index)
        rows[index] = swap(codes[index], colors);
    return rows;
}

std::vector<CellCodeRow> RisingRows::newJacking(std::size_t count) {
    std::vector<CellCodeRow> rows;
    while (rows.size() < count && taken_ < underFloor_.size())
        rows.push_back(underFloor_[taken_++]);
    return rows;
}

} // namespace quillomo
