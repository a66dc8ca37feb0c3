/*
 * Rates each column by its highest ball or obstacle and keeps the worst result, which works
 * because LineDanger is declared from mildest to worst.
 */
#include "app/rules/field/DeadLine.h"

#include "app/rules/field/Field.h"

#include <algorithm>

namespace quillomo {
namespace {

LineDanger columnDanger(const Field& field, int column) {
    const int top = field.getHeight_GroundBall(column, true);
    // The worst level is tested first; an empty column counts as height 0.
    if (top > topSafeHeight(column))
        return LineDanger::Over;
    if (top > DEADLINE - 2)
        return LineDanger::Near;
    return top > DEADLINE - 3 ? LineDanger::Close : LineDanger::None;
}

} // namespace

LineDanger lineDanger(const Field& field) {
    LineDanger worst = LineDanger::None;
    for (int column = 1; column <= WIDTH; ++column)
        worst = std::max(worst, columnDanger(field, column));
    return worst;
}

} // namespace quillomo
