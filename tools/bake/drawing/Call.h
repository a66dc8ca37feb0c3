#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quillomo {

using Parameters = std::map<std::string, std::string>;

/// A drawing as it is asked for.
struct Call {
    /// A word of the kit, or a path that ends in ".svg".
    std::string drawing;
    Parameters parameters;
    /// Texts that take the place of $NAME in the drawing's attributes.
    Parameters variables;
};

/// Reads a first word and the `name=value` or `name="a value"` pairs after it.
[[nodiscard]] Call parseCall(std::string_view text);

/// Removes the first word from the text and returns it without its quotation marks.
[[nodiscard]] std::string takeWord(std::string_view& text);

/// The text with each $NAME replaced by the value of that variable.
[[nodiscard]] std::string withVariables(std::string text, const Parameters& variables);

/// Throws unless the whole text is a number.
[[nodiscard]] double requireNumber(std::string_view text);

/// Removes a parameter and returns its value, or the fallback if it is absent or empty.
std::string takeText(Parameters& parameters, const std::string& name, const std::string& fallback = {});
double takeNumber(Parameters& parameters, const std::string& name, double fallback);

/// Throws if a parameter is left that nobody knew.
void requireAllTaken(const Parameters& parameters);

} // namespace quillomo
