/*
 * Splits a line into words and name=value pairs, and lets callers use up the parameters. Taking
 * one removes it from the map, so whatever remains at the end is an option that nobody knew.
 */
#include "bake/drawing/Call.h"

#include "base/Numbers.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace quillomo {
namespace {

constexpr std::string_view BLANKS = " \t\r\n";

} // namespace

std::string takeWord(std::string_view& text) {
    // If only blanks are left, the search gives npos, and the minimum clears the text instead of
    // overrunning it.
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    std::string word;
    char quote = 0;
    for (; !text.empty() && (quote || BLANKS.find(text[0]) == std::string_view::npos);
         text.remove_prefix(1)) {
        if (text[0] == quote)
            quote = 0;
        else if (!quote && (text[0] == '"' || (text[0] == '\'' && word.ends_with('='))))
            quote = text[0];
        else
            word += text[0];
    }
    if (quote)
        throw std::runtime_error("a quotation is not closed");
    return word;
}

Call parseCall(std::string_view text) {
    Call call{.drawing = takeWord(text)};
    for (std::string word = takeWord(text); !word.empty(); word = takeWord(text)) {
        const size_t equals = word.find('=');
        if (equals == std::string::npos)
            throw std::runtime_error("'" + word + "' is not of the form name=value");
        // Splits at the first "=", so "a=b=c" gives a the value "b=c". A repeated name keeps its
        // last value.
        call.parameters[word.substr(0, equals)] = word.substr(equals + 1);
    }
    return call;
}

double requireNumber(std::string_view text) {
    if (const auto number = parseNumber(text))
        return *number;
    throw std::runtime_error("'" + std::string(text) + "' is not a number");
}

std::string takeText(Parameters& parameters, const std::string& name, const std::string& fallback) {
    const auto entry = parameters.extract(name);
    return entry && !entry.mapped().empty() ? entry.mapped() : fallback;
}

double takeNumber(Parameters& parameters, const std::string& name, double fallback) {
    const std::string text = takeText(parameters, name);
    return text.empty() ? fallback : requireNumber(text);
}

void requireAllTaken(const Parameters& parameters) {
    if (!parameters.empty())
        throw std::runtime_error("there is no option '" + parameters.begin()->first + "'");
}

std::string withVariables(std::string text, const Parameters& variables) {
    // Backwards, so that $PETS is replaced before $PET.
    for (auto variable = variables.rbegin(); variable != variables.rend(); ++variable) {
        const auto& [name, value] = *variable;
        // The search goes on behind the inserted value, so a value that contains its own $NAME
        // cannot loop forever.
        for (size_t at = text.find('$' + name); at != std::string::npos;
             at = text.find('$' + name, at + value.size()))
            text.replace(at, name.size() + 1, value);
    }
    return text;
}

} // namespace quillomo
