#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillomo {

/// The shortest form with at most 14 significant digits: 0.07 * 100 reads "7" and 1.5 reads "1.5".
[[nodiscard]] std::string numberText(double value);

/// The finite decimal number that the whole text spells, blanks around it aside.
[[nodiscard]] std::optional<double> parseNumber(std::string_view text);

/// As `parseNumber`, but only a whole number that fits an `int` counts.
[[nodiscard]] std::optional<int> parseInt(std::string_view text);

/// The nearest whole number, halves upwards.
[[nodiscard]] int roundHalfUp(double value);

} // namespace quillomo
