/*
 * Turns numbers into text and back; parseInt builds on parseNumber, so both trim blanks and refuse
 * leftovers alike.
 */
#include "base/Numbers.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace quillomo {

std::string numberText(double value) {
    return fmt::format("{:.14g}", value);
}

std::optional<double> parseNumber(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const auto first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(BLANKS) - first + 1);

    double value = 0;
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12px" fails the end test; it also
    // reads "inf", which isfinite refuses.
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> parseInt(std::string_view text) {
    const auto value = parseNumber(text);
    // "1e3" passes as 1000. The range is tested before the cast, which is undefined for a value
    // that does not fit.
    if (!value || *value != std::floor(*value) || std::abs(*value) > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*value);
}

int roundHalfUp(double value) {
    // -2.5 becomes floor(-2.0), which is -2.
    return static_cast<int>(std::floor(value + 0.5));
}

} // namespace quillomo
