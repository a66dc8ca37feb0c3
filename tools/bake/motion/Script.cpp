/*
 * Reads a script into lines of words, and words into numbers, ranges, pairs and options. Each line
 * loses its comment, gets its variables filled in and is split at white space; then `set` changes
 * the variables, `include` reads another file on the spot, and other lines are kept. A kept line
 * carries its origin and the variables of that moment, so a word that is read much later can still
 * be reported with its place.
 */
#include "bake/motion/Script.h"

#include "bake/Files.h"
#include "base/Numbers.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>

namespace quillomo {
namespace {

constexpr int DEEPEST_INCLUDE = 8;
constexpr int LARGEST_COUNT = 500;

std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

class ScriptReader {
public:
    // An included file works on the same variables and the same list, so what it sets still holds
    // after the `include`. `origin` is the place that asked for the file.
    void read(const std::filesystem::path& file, const Origin& origin, int depth) {
        int lineNumber = 0;
        const std::string source = blaming(origin, [&] { return readFile(file); });
        for (const std::string& text : splitAt(source, '\n')) {
            // The comment goes first, so a `$` inside it does not count as an unset variable.
            const std::string code = withVariables(text.substr(0, text.find("//")), *variables_);
            const ScriptLine line{wordsOf(code), {file, ++lineNumber}, variables_};
            if (line.words.empty())
                continue;
            if (code.find('$') != std::string::npos)
                line.fail("a variable is not set");
            // The first file has depth 0, so a file that includes itself ends in an error after
            // eight levels.
            if (line.word(0) == "set")
                set(line);
            else if (line.word(0) != "include")
                lines.push_back(line);
            else if (depth < DEEPEST_INCLUDE)
                read((file.parent_path() / line.word(1)).lexically_normal(), line.origin, depth + 1);
            else
                line.fail("the includes never end");
        }
    }

    std::vector<ScriptLine> lines;

private:
    void set(const ScriptLine& line) {
        // Lines that were read before share the old map, so the change is made to a copy.
        Parameters changed = *variables_;
        for (std::size_t i = 1; i < line.words.size(); ++i) {
            const auto sides = splitAt(line.word(i), '=');
            // NAME= passes and sets an empty value; A=B=C has three sides and fails.
            if (sides.size() != 2 || sides[0].empty())
                line.fail(fmt::format("\"{}\" is not NAME=VALUE", line.word(i)));
            changed[sides[0]] = sides[1];
        }
        variables_ = std::make_shared<const Parameters>(std::move(changed));
    }

    std::shared_ptr<const Parameters> variables_ = std::make_shared<const Parameters>();
};

} // namespace

const std::string& ScriptLine::word(std::size_t index) const {
    if (index >= words.size())
        fail(fmt::format("something must follow \"{}\"", words.back()));
    return words[index];
}

double ScriptLine::number(std::string_view text) const {
    const auto value = parseNumber(text);
    if (!value)
        fail(fmt::format("\"{}\" is not a number", text));
    return *value;
}

int ScriptLine::count(std::string_view text) const {
    const double value = number(text);
    // Checked before the cast, which is undefined for a number that does not fit an int.
    if (value < 1 || value > LARGEST_COUNT || value != std::floor(value))
        fail(fmt::format("\"{}\" is not a count from 1 to {}", text, LARGEST_COUNT));
    return static_cast<int>(value);
}

// "2~5" runs from 2 to 5, and "3" from 3 to 3. The ends may also fall, as in "5~2".
NumberRange ScriptLine::range(std::string_view text) const {
    const std::size_t tilde = text.find('~');
    const double from = number(text.substr(0, tilde));
    return {from, tilde == std::string_view::npos ? from : number(text.substr(tilde + 1))};
}

// The comma is split first, so either side can be a range: "1~2,5" has x from 1 to 2 and y fixed
// at 5.
RangePair ScriptLine::pair(std::string_view text) const {
    const std::size_t comma = text.find(',');
    const NumberRange x = range(text.substr(0, comma));
    return {x, comma == std::string_view::npos ? x : range(text.substr(comma + 1))};
}

Parameters ScriptLine::options(std::size_t first, std::initializer_list<std::string_view> known) const {
    Parameters found;
    for (std::size_t i = first; i < words.size(); ++i) {
        const auto sides = splitAt(words[i], '=');
        if (sides.size() > 2 || std::ranges::find(known, sides[0]) == known.end())
            fail(fmt::format("unknown option \"{}\"", words[i]));
        // Of a name that occurs twice, the last value stays.
        found[sides[0]] = sides.size() == 2 ? sides[1] : "";
    }
    return found;
}

void ScriptLine::fail(const std::string& message) const {
    throw SourceError(origin, message);
}

std::vector<ScriptLine> readScript(const std::filesystem::path& file) {
    ScriptReader reader;
    reader.read(file, {file}, 0);
    return std::move(reader.lines);
}

// Empty pieces are kept: "a,,b" gives three, and an empty text gives one. Callers may thus read
// the first piece unchecked.
std::vector<std::string> splitAt(std::string_view text, char separator) {
    std::vector<std::string> parts(1);
    for (const char character : text) {
        if (character == separator)
            parts.emplace_back();
        else
            parts.back() += character;
    }
    return parts;
}

} // namespace quillomo
